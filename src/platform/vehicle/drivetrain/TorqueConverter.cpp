/*
 * Works out what a torque converter can pass from the faster of its two speeds. Grip climbs along
 * a bias curve from just above idle to a multiple of the engine's peak torque at the lock speed,
 * while the torque multiplication falls as the shaft catches up with the engine.
 */
#include "platform/vehicle/drivetrain/TorqueConverter.h"

#include "platform/math/Math.h"
#include "platform/vehicle/Quantities.h"
#include "platform/vehicle/drivetrain/CombustionEngine.h"

namespace vantor {
namespace {

constexpr float kBiteOverIdle = 1.05f;
constexpr float kLockedOverPeakTorque = 3.0f;
constexpr float kStallMultiplication = 1.5f;
// Barely more than the engine's own drag comes back, so that a downshift does not throw the passengers forward.
constexpr float kCoastingOverFriction = 1.4f;

} // namespace

ClutchGrip torqueConverterGrip(const ClutchSettings& settings, const CombustionEngine& engine, float engineSpeed,
                               float shaftSpeed) {
    const float biteSpeed = engine.idleSpeed() * kBiteOverIdle;
    // Stays 5 % above the bite speed, so that a low lockRpm cannot collapse the range.
    const float lockSpeed = bounded(settings.lockRpm * kRadiansPerRpm, biteSpeed * kBiteOverIdle, 1.0e4f);
    const float fastest = std::max(engineSpeed, shaftSpeed);
    const float lock = biasCurve(inverseLerp(biteSpeed, lockSpeed, fastest), settings.lockRatioBias);

    ClutchGrip grip;
    grip.driving = lock * kLockedOverPeakTorque * engine.settings().peakTorque;
    grip.coasting = std::min(grip.driving, kCoastingOverFriction * engine.frictionAt(fastest));
    // A standing shaft gives 1.5, half the engine's speed 1.25 and equal speeds 1; the floor of 1
    // rad/s prevents a division by zero.
    grip.multiplication = lerp(kStallMultiplication, 1.0f, shaftSpeed / std::max(engineSpeed, 1.0f));
    return grip;
}

} // namespace vantor
