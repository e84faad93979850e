/*
 * Finds the limit on the torque a differential can shift between its two wheels, from the axle
 * torque, the speed difference or neither, depending on its type. The sign of the axle torque
 * picks the power or the coast setting.
 */
#include "platform/vehicle/drivetrain/Differential.h"

#include "platform/math/Math.h"
#include "platform/vehicle/Quantities.h"

namespace vantor {
namespace {

constexpr float kFullViscosity = 2000.0f; // N m per rad/s, at stiffness 1.

} // namespace

float lockingTorque(const DifferentialSettings& s, float axleTorque, float speedDifference) {
    const bool power = axleTorque >= 0.0f;
    const float wheelTorque = 0.5f * std::abs(axleTorque);
    switch (s.type) {
    case DifferentialType::Open: return 0.0f;
    case DifferentialType::Locked: return kTorqueCeiling;
    case DifferentialType::Viscous: {
        const float stiffness = bounded(power ? s.powerStiffness : s.coastStiffness, 0.0f, 1.0f);
        return boundedTorque(s.preload) + stiffness * kFullViscosity * std::abs(speedDifference);
    }
    case DifferentialType::ClutchPack: {
        const float ramp = bounded(power ? s.powerAngle : s.coastAngle, 10.0f, 90.0f) * kDegToRad;
        // Cosine over sine makes a steeper ramp wedge less, down to almost nothing at 90 degrees.
        // At 45 degrees and a friction of 0.4, an axle torque of 1000 N m gives 500 * 0.4 = 200.
        const float wedged = wheelTorque * bounded(s.clutchPackFriction, 0.0f, 1.0f) * std::cos(ramp) / std::sin(ramp);
        return std::max(boundedTorque(s.clutchPreload), wedged);
    }
    case DifferentialType::TorqueBias: {
        const float ratio = bounded(power ? s.powerRatio : s.coastRatio, 1.0f, 100.0f);
        // With a ratio of 5 and 500 N m per wheel this moves 333 N m, leaving 833 against 167,
        // which is five to one.
        return boundedTorque(s.torquePreload) + wheelTorque * (ratio - 1.0f) / (ratio + 1.0f);
    }
    }
    return 0.0f;
}

} // namespace vantor
