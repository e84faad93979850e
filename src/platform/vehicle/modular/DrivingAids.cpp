#include "platform/vehicle/modular/DrivingAids.h"

#include "platform/vehicle/Quantities.h"
#include "platform/vehicle/wheel/WheelState.h"

namespace vantor {
namespace {

constexpr float kAntiLockMinSpeed = 1.0f; // m/s; below it the wheels must hold.
constexpr float kAntiLockGripShare = 0.97f;
constexpr float kAntiLockReleaseShare = 0.6f;
constexpr float kTractionBand = 1.0f;     // m/s of extra slip that close the throttle.
constexpr float kAntiSpinGain = 0.3f;     // Share of the brake for each m/s.
constexpr float kStabilityGain = 8.0f;    // Share of the brake for each rad/s.
constexpr float kUndersteerSpeed = 30.0f; // m/s at which a sound bus turns half as fast as its geometry says.
constexpr float kSafeCornering = 4.0f;    // m/s2.

} // namespace

float antiLockTorque(const AntiLockSettings& settings, const WheelState& wheel, float torque) {
    const float speed = std::abs(wheel.contactVelocity.y);
    if (!settings.enabled || speed < kAntiLockMinSpeed) return torque;
    const bool locking = std::abs(wheel.slip.y) > settings.maxSlip * speed;
    return std::min(torque, wheel.gripTorque * (locking ? kAntiLockReleaseShare : kAntiLockGripShare));
}

float tractionThrottleShare(const TractionControlSettings& settings, float slipSpeed) {
    if (!settings.enabled) return 1.0f;
    return 1.0f - bounded((slipSpeed - settings.maxSlipSpeed) / kTractionBand, 0.0f, 1.0f);
}

float antiSpinBraking(const AntiSpinSettings& settings, const WheelState& wheel, const WheelState& opposite) {
    if (!settings.enabled || std::abs(wheel.contactVelocity.y) > settings.maxSpeed) return 0.0f;
    const float excess = wheel.spinSpeed() - std::max(opposite.spinSpeed(), 0.0f) - settings.maxSlipDifference;
    return bounded(excess * kAntiSpinGain, 0.0f, 1.0f);
}

StabilityCorrection stabilityCorrection(const StabilityControlSettings& settings, float speed, float yawRate,
                                        float steeredYawRate) {
    if (!settings.enabled || speed < bounded(settings.minSpeed, 1.0f, 100.0f)) return {};
    const float pace = speed / kUndersteerSpeed;
    const float fastest = kSafeCornering / speed;
    // Anything between the yaw of a heavily understeering vehicle and that of a neutral one is as it should be.
    const float gentle = std::clamp(steeredYawRate / (1.0f + pace * pace), -fastest, fastest);
    const float keen = std::clamp(steeredYawRate, -fastest, fastest);
    const float error = yawRate - std::clamp(yawRate, std::min(gentle, keen), std::max(gentle, keen));
    const float strength = bounded((std::abs(error) - settings.yawTolerance * kDegToRad) * kStabilityGain, 0.0f, 1.0f);
    const bool oversteering = error * yawRate > 0.0f;
    return {.braking = strength,
            .circuit = oversteering ? BrakeCircuit::Front : BrakeCircuit::Rear,
            .rightSide = error < 0.0f,
            .throttleShare = 1.0f - strength};
}

} // namespace vantor
