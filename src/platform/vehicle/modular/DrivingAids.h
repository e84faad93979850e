#pragma once

#include "platform/vehicle/modular/Brakes.h"

namespace vantor {

struct WheelState;

/// ABS: eases a brake that would lock its wheel.
struct AntiLockSettings {
    bool enabled = true;
    float maxSlip = 0.15f; ///< Sliding speed over road speed.
};

/// TCS: closes the throttle while the driven wheels spin.
struct TractionControlSettings {
    bool enabled = true;
    float maxSlipSpeed = 0.6f; ///< m/s.
};

/// ESC: brakes single wheels and closes the throttle when the vehicle does not turn as it is steered.
struct StabilityControlSettings {
    bool enabled = true;
    float yawTolerance = 2.5f; ///< Degrees per second.
    float minSpeed = 5.0f;     ///< m/s.
};

/// ASR: brakes the driven wheel that spins, so that the other one of its axle gets the torque.
struct AntiSpinSettings {
    bool enabled = true;
    float maxSlipDifference = 0.4f; ///< m/s.
    float maxSpeed = 14.0f;         ///< m/s.
};

/// What is left of a brake torque, in N m.
float antiLockTorque(const AntiLockSettings& settings, const WheelState& wheel, float torque);
/// The share of the throttle that is left while the driven wheels slide at `slipSpeed` m/s.
float tractionThrottleShare(const TractionControlSettings& settings, float slipSpeed);
/// The share of its full brake torque that a driven wheel gets.
float antiSpinBraking(const AntiSpinSettings& settings, const WheelState& wheel, const WheelState& opposite);

struct StabilityCorrection {
    float braking = 0.0f; ///< Share of the full brake torque, at the wheels named below.
    BrakeCircuit circuit = BrakeCircuit::Front;
    bool rightSide = false;
    float throttleShare = 1.0f;
};

/// Yaw rates are in rad/s, positive to the right; `steeredYawRate` is what the steering's geometry alone would give.
StabilityCorrection stabilityCorrection(const StabilityControlSettings& settings, float speed, float yawRate,
                                        float steeredYawRate);

} // namespace vantor
