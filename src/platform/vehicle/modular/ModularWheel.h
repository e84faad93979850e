#pragma once

#include "platform/vehicle/wheel/Wheel.h"

namespace vantor {

/// A wheel of a modular vehicle. Its spring alone carries the body, down to the bump stop.
class ModularWheel : public Wheel {
public:
    float suspensionAnchor = 1;      ///< The share of its travel, 0..1, at which the hub is level with the object.
    float groundPenetration = 0.02f; ///< m that the tyre sinks into the road.

private:
    Mounting mounting() const override;
};

} // namespace vantor
