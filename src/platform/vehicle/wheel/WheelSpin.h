#pragma once

namespace vantor {

/// An engine as a wheel feels it: a flywheel behind a clutch that slips outside a range of torque.
struct DriveCoupling {
    float inertia = 0.0f;   ///< kg m2, at the wheel.
    float freeSpeed = 0.0f; ///< rad/s at which no torque passes.
    float minTorque = 0.0f; ///< N m.
    float maxTorque = 0.0f;
};

/// An angular impulse that pulls a wheel towards a speed, in proportion to the gap and within limits.
struct SpinPull {
    float slope = 0.0f;  ///< N m s per rad/s.
    float target = 0.0f; ///< rad/s.
    float low = 0.0f;    ///< N m s.
    float high = 0.0f;

    float at(float speed) const;
};

/// Everything that turns one wheel during one step. A light wheel between a heavy engine and a heavier bus would take
/// an iterative solver hundreds of passes, so its balance is found exactly.
struct WheelSpin {
    float inertia = 1.0f;  ///< kg m2.
    float momentum = 0.0f; ///< N m s: what it had, plus the impulses that do not depend on its speed.
    float brake = 0.0f;    ///< N m s, at most.
    SpinPull drive;
    SpinPull road;

    struct Balance {
        float speed;     ///< rad/s.
        float stiffness; ///< N m s that it would take to change that speed by 1 rad/s.
    };
    Balance solve() const;
};

} // namespace vantor
