#pragma once

#include "platform/scene/Component.h"

namespace vantor {

class ClassicVehicle;
class QENControlesBus;

/// Passes the driver's commands to a classic vehicle, which has no selector: the throttle's sign stands for it.
class VehicleStandardInputQen : public Component {
public:
    Ref<ClassicVehicle> target;   ///< Taken from the same object when empty.
    Ref<ClassicVehicle> targetT1; ///< The rear section, if any.
    Ref<QENControlesBus> scriptQenControlesBus;
    float steerInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0; ///< Reaches the vehicle a frame after it is decided.

private:
    void onEnable() override;
    void onFrame() override;
    float signedThrottle() const;
};

} // namespace vantor
