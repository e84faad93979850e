#pragma once

#include "platform/math/Math.h"

namespace vantor {

struct SteeringSettings {
    float maxSteerAngle = 35.0f; ///< Degrees, of a wheel in the middle of the axle.
    float toeAngle = 0.0f;       ///< Degrees; positive points the wheels inwards.
    bool ackermann = true;       ///< The inner wheel turns further, so that both circle one centre.
};

enum class SteeringHelpMode { Disabled = 0, AssistedSteerAngle = 1 };

/// Narrows the steering as the speed rises.
struct SteeringAidSettings {
    SteeringHelpMode helpMode = SteeringHelpMode::AssistedSteerAngle;
    float helpRatio = 0.7f; ///< 0..1.
};

/// The share of the full lock that the aid leaves at a speed in m/s.
float steeringShare(const SteeringAidSettings& aid, float speed);

/// One wheel's angle in degrees, positive to the right. `steer` is -1..1; `place` is where the wheel is, seen from the
/// point about which the vehicle turns (the middle of its fixed axles).
float wheelSteerAngle(const SteeringSettings& settings, float steer, Vec3 place);

} // namespace vantor
