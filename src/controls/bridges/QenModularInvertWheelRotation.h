#pragma once

#include "platform/vehicle/modular/ModularWheel.h"

namespace vantor {

/// For wheel models that were made facing the other way.
class QenModularInvertWheelRotation : public Component {
public:
    std::vector<Ref<ModularWheel>> wheelColliders;
    bool invertRotation = true;

private:
    void onCreate() override {
        for (const auto& wheel : wheelColliders)
            if (wheel) wheel->invertRotation = invertRotation;
    }
};

} // namespace vantor
