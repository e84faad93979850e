#pragma once

#include "platform/math/Math.h"

namespace vantor {

/// Radians per second in one revolution per minute.
inline constexpr float kRadiansPerRpm = kPi / 30.0f;
inline constexpr float kKmhPerMetreASecond = 3.6f;
/// More than any road vehicle needs, in N m; it keeps wild settings finite.
inline constexpr float kTorqueCeiling = 1.0e6f;
inline constexpr float kStiffestSpring = 1.0e7f; ///< Likewise, in N/m.

/// Clamps a setting that may come from a mod's file. Not-a-number reads as the allowed value nearest to zero.
inline float bounded(float value, float low, float high) {
    return std::clamp(value == value ? value : 0.0f, low, high);
}

inline float boundedTorque(float value) { return bounded(value, 0.0f, kTorqueCeiling); }

/// A curve from (0, 0) to (1, 1) that passes through (0.5, bias): 0.5 is a straight line.
inline float biasCurve(float t, float bias) {
    t = bounded(t, 0.0f, 1.0f);
    return t / ((1.0f / bounded(bias, 0.005f, 0.995f) - 2.0f) * (1.0f - t) + 1.0f);
}

} // namespace vantor
