#pragma once

#include <string>

#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace vantor {

/// A named spot of a map.
class QENEntryPoint : public Component {
public:
    std::string nome = "Vaga";
};

/// A start point whose shape is only an aid to whoever lays the map out.
class QENBus_EntryPoint : public Component {
    void onCreate() override {
        if (const auto shape = object().get<Renderer>()) shape->setEnabled(false);
    }
};

class QENEditorPreview : public Component {};

} // namespace vantor
