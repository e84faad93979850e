/*
 * Models the flywheel torque of an engine that runs, is being cranked or stands still. A step
 * begins with control(), which bounds the settings and updates the key state, starter, limiter and
 * pedal. torqueAt() may then be asked about several speeds, as it changes nothing. settle() ends
 * the step by storing the speed reached, which may stall the engine, and the next control() judges
 * cranking and the limiter by that speed.
 */
#include "platform/vehicle/drivetrain/CombustionEngine.h"

#include "platform/math/Math.h"
#include "platform/vehicle/Quantities.h"

namespace vantor {
namespace {

constexpr float kRpmCeiling = 20000.0f;
constexpr float kMinRpmGap = 50.0f;
constexpr float kCrankShareOfIdle = 0.35f;
constexpr float kStarterAcceleration = 150.0f; // rad/s2, from rest.
constexpr float kSlowestCatchSeconds = 2.2f;
constexpr float kQuickestCatchSeconds = 0.8f;
constexpr float kGovernorBand = 0.1f; // The active control is fully open this far under idle.
constexpr float kIdleFadeBand = 0.5f; // The idle fuel is shut off this far over idle.

// The order matters: idle is bounded first, then peak above idle, then max above peak, so no
// section of the torque curve has zero width. The ceilings rise by the same 50 rpm, which keeps
// each lower bound from passing its upper one, even at an idle of 20000.
EngineSettings workable(EngineSettings s) {
    s.idleRpm = bounded(s.idleRpm, 100.0f, kRpmCeiling);
    s.peakRpm = bounded(s.peakRpm, s.idleRpm + kMinRpmGap, kRpmCeiling + kMinRpmGap);
    s.maxRpm = bounded(s.maxRpm, s.peakRpm + kMinRpmGap, kRpmCeiling + 2.0f * kMinRpmGap);
    s.idleTorque = bounded(s.idleTorque, 1.0f, kTorqueCeiling);
    s.peakTorque = bounded(s.peakTorque, 1.0f, kTorqueCeiling);
    s.inertia = bounded(s.inertia, 0.05f, 100.0f);
    s.frictionTorque = boundedTorque(s.frictionTorque);
    s.rotationalFriction = bounded(s.rotationalFriction, 0.0f, 100.0f);
    s.viscousFriction = bounded(s.viscousFriction, 0.0f, 1.0f);
    s.rpmLimiterMax = bounded(s.rpmLimiterMax, s.idleRpm + kMinRpmGap, 2.0f * kRpmCeiling);
    s.rpmLimiterCutoffTime = bounded(s.rpmLimiterCutoffTime, 0.0f, 5.0f);
    s.maxIdleThrottle = bounded(s.maxIdleThrottle, 0.0f, 1.0f);
    s.stallBias = bounded(s.stallBias, 0.0f, 1.0f);
    s.stalledFrictionTorque = boundedTorque(s.stalledFrictionTorque);
    s.starterMotorBias = bounded(s.starterMotorBias, 0.0f, 1.0f);
    return s;
}

} // namespace

void CombustionEngine::control(const EngineSettings& settings, KeyPosition key, float throttle, float dt) {
    settings_ = workable(settings);
    running_ = running_ && key != KeyPosition::Off;
    cranking_ = !running_ && key == KeyPosition::Start;

    const bool turningOver = cranking_ && speed_ > 0.5f * crankSpeed();
    // Falling to half the cranking speed or below starts the count again. With the default bias of
    // 1 the engine catches after 0.8 s of turning over.
    crankedSeconds_ = turningOver ? crankedSeconds_ + dt : 0.0f;
    if (crankedSeconds_ >= lerp(kSlowestCatchSeconds, kQuickestCatchSeconds, settings_.starterMotorBias)) {
        running_ = true;
        cranking_ = false;
    }

    cutSeconds_ -= dt;
    if (settings_.rpmLimiter && rpm() >= settings_.rpmLimiterMax) {
        cutSeconds_ = settings_.rpmLimiterCutoffTime;
    }
    // The comparison includes zero, so a cutoff time of 0 still cuts the step that hits the limit.
    // With 0.075 s and steps of 0.02 s the pedal is shut for four steps, if the revs stay below
    // the limit after the first.
    pedal_ = cutSeconds_ >= 0.0f ? 0.0f : bounded(throttle, 0.0f, 1.0f);
}

float CombustionEngine::torqueAt(float speed) const {
    const float friction = frictionAt(speed);
    // The torque curve is net of friction, so friction is added before scaling and taken off
    // after: a closed throttle gives pure friction, an open one the curve itself.
    if (running_) return throttleAt(speed) * (fullTorqueAt(speed) + friction) - friction;
    // The starter's pull fades to nothing at cranking speed. The default inertia gives 2 * 150 =
    // 300 N m from rest.
    if (cranking_) return std::max(settings_.inertia * kStarterAcceleration * (1.0f - speed / crankSpeed()), -friction);
    return -friction - settings_.stalledFrictionTorque;
}

float CombustionEngine::frictionAt(float speed) const {
    const float viscous = settings_.viscousFriction * speed;
    return settings_.frictionTorque + settings_.rotationalFriction * speed + viscous * viscous;
}

float CombustionEngine::fullTorqueAt(float speed) const {
    const EngineSettings& s = settings_;
    const float revs = speed / kRadiansPerRpm;
    if (revs <= s.peakRpm) {
        // By default 1500 rpm lies halfway between peak and idle, where the bias curve gives 0.3:
        // 900 - 0.3 * 800 = 660 N m. Below idle the curve stays at idleTorque.
        return lerp(s.peakTorque, s.idleTorque, biasCurve(inverseLerp(s.peakRpm, s.idleRpm, revs), s.idleCurveBias));
    }
    if (revs <= s.maxRpm) {
        return s.peakTorque * (1.0f - biasCurve(inverseLerp(s.peakRpm, s.maxRpm, revs), s.peakCurveBias));
    }
    // Past maxRpm the net torque sinks from zero to minus the friction within 50 rpm, so even full
    // throttle then brakes.
    return -frictionAt(speed) * inverseLerp(s.maxRpm, s.maxRpm + kMinRpmGap, revs);
}

float CombustionEngine::throttleAt(float speed) const {
    const float overIdle = speed / idleSpeed() - 1.0f;
    const float idleFriction = frictionAt(idleSpeed());
    // This opening just balances friction at idle: throttle * (torque + friction) - friction = 0.
    // The defaults give about 124 / 224 = 0.55. It fades out at one and a half times idle speed.
    float idleThrottle =
        idleFriction / (settings_.idleTorque + idleFriction) * clamp01(1.0f - overIdle / kIdleFadeBand);
    if (settings_.idleControl == IdleControl::Active) {
        idleThrottle -= overIdle / kGovernorBand;
    } else if (overIdle < -kGovernorBand) {
        // A fixed opening feeds each stroke better as the engine slows, which is what lifts it from cranking speed.
        idleThrottle += (-overIdle - kGovernorBand) * 0.5f;
    }
    return lerp(std::clamp(idleThrottle, 0.0f, settings_.maxIdleThrottle), 1.0f, pedal_);
}

void CombustionEngine::settle(float speed) {
    speed = bounded(speed, 0.0f, 2.0f * kRpmCeiling * kRadiansPerRpm);
    // Compare with the old speed before it is replaced. An engine that has just caught turns at
    // about 0.35 of idle, under the default stall speed of 0.38, and must be allowed to climb.
    if (running_ && settings_.canStall && speed < stallSpeed() && speed <= speed_) running_ = false;
    speed_ = speed;
}

void CombustionEngine::startAtIdle(const EngineSettings& settings) {
    settings_ = workable(settings);
    running_ = true;
    speed_ = idleSpeed();
}

float CombustionEngine::idleSpeed() const { return settings_.idleRpm * kRadiansPerRpm; }

float CombustionEngine::stallSpeed() const { return idleSpeed() * lerp(0.2f, 0.8f, settings_.stallBias); }

float CombustionEngine::crankSpeed() const { return idleSpeed() * kCrankShareOfIdle; }

float CombustionEngine::topRpm() const {
    return settings_.rpmLimiter ? std::min(settings_.maxRpm, settings_.rpmLimiterMax) : settings_.maxRpm;
}

float CombustionEngine::rpm() const { return speed_ / kRadiansPerRpm; }

} // namespace vantor
