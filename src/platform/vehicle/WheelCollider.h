#pragma once

#include "platform/vehicle/wheel/Wheel.h"

namespace vantor {

/// A plain wheel, for whoever sets its steer angle and torques. It hangs below its object, which marks the top of the
/// travel, and carries its share of the body whatever its spring.
class WheelCollider : public Wheel {
public:
    WheelCollider();

    float targetPosition = 0.5f; ///< Where it rests: 0 fully extended, 1 fully compressed.
    float carriedMass = 0;       ///< kg that it bears there; 0 takes its share of its body.

private:
    Mounting mounting() const override;
};

} // namespace vantor
