#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace vantor {

/// Keeps its object across scenes.
class DoNotDestroy : public Component {
    void onCreate() override { object().keepAcrossScenes(); }
};
class DontDestroy : public DoNotDestroy {};

// Marks and notes for map authors, with no behaviour.
class EditorPreview : public Component {};
class RuntimeInspectorSelectPlayer : public Component {};
class ChuvaAcompanhaPlayer : public Component {};
class desafioColisor : public Component {};

class EditInIsolation : public Component {
public:
    std::vector<bool> _wasEnabled;
};

class CityLights : public Component {
public:
    MaterialPtr omnidirectionalCityLightsMat;
    Color amberColor;
    Color whiteColor;
    float spacing = 30;
};

class URL_texture : public Component {
public:
    std::string url;
};

} // namespace vantor
