#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// The engine state that a vehicle writes every frame, for the sound layers on the child objects. It plays nothing.
class EngineSoundManager : public Component {
public:
    float masterVolume = 1;
    bool isEngineOn = false;
    float engineCurrentRPM = 0;
    float currentSpeed = 0;
    float maxSpeed = 80; ///< In the unit of `currentSpeed`.
    float engineCurrentGear = 1;
    bool gasPedalPressing = false;
    float gasPedalValue = 1;      ///< Scales a layer's very first volume.
    float gasPedalValueToSet = 1; ///< The throttle, 0..1.
    bool tahPerdendoVelocidade = false;
    bool tahGanhandoVelocidade = false;
    float maxRPMLimit = 3000;

    float rpmRatio = 0;
    float speedRatio = 0;

protected:
    void onCreate() override;
    void onFrame() override;
};

} // namespace vantor
