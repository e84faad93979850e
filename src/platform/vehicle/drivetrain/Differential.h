#pragma once

namespace vantor {

enum class DifferentialType { Open, Locked, Viscous, ClutchPack, TorqueBias };

struct DifferentialSettings {
    DifferentialType type = DifferentialType::Viscous;
    float gearRatio = 4.5f; ///< The final drive.

    float preload = 0.0f;        ///< Viscous, N m.
    float powerStiffness = 0.2f; ///< Viscous, 0 (open) to 1 (nearly locked).
    float coastStiffness = 0.2f;

    float clutchPreload = 50.0f;     ///< Clutch pack, N m.
    float clutchPackFriction = 0.4f; ///< Clutch pack, a friction coefficient.
    float powerAngle = 45.0f;        ///< Clutch pack's ramp, degrees; 90 never locks.
    float coastAngle = 80.0f;

    float torquePreload = 0.0f; ///< Torque bias, N m.
    float powerRatio = 5.0f;    ///< Torque bias: the slower wheel gets up to this many times the other's torque.
    float coastRatio = 5.0f;
};

/// The most torque, in N m, that an axle's differential moves from its faster wheel to its slower one.
/// `axleTorque` is negative while the wheels drive the engine; `speedDifference` is in rad/s.
float lockingTorque(const DifferentialSettings& settings, float axleTorque, float speedDifference);

} // namespace vantor
