/*
 * Runs a vehicle through a fixed, repeating table of driving stages, for hearing an engine sound
 * without real driving physics. Each frame onFrame advances a clock, asks stateAt for the speed,
 * revs and pedal at that time, turns the object and its wheels by the distance covered, and hands
 * the engine values to the linked sound. The clock is the only state kept from frame to frame.
 */
#include "sound/LappingVehicle.h"

#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "sound/QenSomMotorNovo.h"

namespace vantor {
namespace {

/// Speed and revs move evenly to these values, from those of the stage before.
struct Stage {
    float seconds;
    float speed; ///< m/s
    float rpm;
    bool pedal;
};

constexpr float kIdle = LappingVehicle::kIdleRpm;
constexpr Stage kStages[] = {
    {3, 0, kIdle, false},      // Idling.
    {3, 2.5f, 2400, true},     // First gear.
    {0.5f, 2.5f, 1350, false}, // The shift.
    {4, 5, 2700, true},        // Second gear.
    {1, 5, 2700, true},        // At the limiter.
    {6, 0, kIdle, false},      // Coasting.
    {2, -1.5f, 1500, true},    // Reversing.
    {2, 0, kIdle, false},
};

// At 4.5 s the first stage is used up and 1.5 s remain of the second's 3, so the share is 0.5:
// 1.25 m/s and 1525 rpm, pedal down.
Stage stateAt(float time) {
    // The cycle wraps, so the first stage starts from the values of the last.
    const Stage* before = &kStages[std::size(kStages) - 1];
    for (const Stage& stage : kStages) {
        const float share = time / stage.seconds;
        if (share < 1)
            return {stage.seconds, lerp(before->speed, stage.speed, share), lerp(before->rpm, stage.rpm, share),
                    stage.pedal};
        time -= stage.seconds;
        before = &stage;
    }
    // Reached when rounding leaves a time at or past the end of the table.
    return *before;
}

constexpr float kCycleSeconds = [] {
    float sum = 0;
    for (const Stage& stage : kStages) sum += stage.seconds;
    return sum;
}();

} // namespace

void LappingVehicle::onFrame() {
    clock_ = std::fmod(clock_ + Time::delta(), kCycleSeconds);
    const Stage now = stateAt(clock_);
    // Metres times degrees per radian, so that dividing by a radius gives degrees: 0.1 m is about
    // 0.72 degrees on a rim of 8 m, and 14.3 on a wheel of 0.4 m.
    const float arc = now.speed * Time::delta() * kRadToDeg;
    object().setLocalRotation(object().localRotation() * fromEuler({0, arc / radius, 0}));
    for (const auto& wheel : wheels)
        wheel->setLocalRotation(wheel->localRotation() * fromEuler({arc / wheelRadius, 0, 0}));
    if (!sound) return;
    sound->engineCurrentRPM = now.rpm;
    sound->gasPedalPressing = now.pedal;
    sound->isReversing = now.speed < 0;
}

} // namespace vantor
