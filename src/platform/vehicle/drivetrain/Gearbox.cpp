/*
 * Picks a gear and turns the time since the last shift into a ratio, an engagement and a throttle
 * share. update() limits the wanted gear to those that exist; when it differs from the present
 * one, it saves the ratio in use and restarts the timer. The automatic or manual path then derives
 * the outputs from that timer. An automatic shift that interrupts another therefore sets out from
 * the blended ratio, without a jump.
 */
#include "platform/vehicle/drivetrain/Gearbox.h"

#include "platform/math/Math.h"
#include "platform/vehicle/Quantities.h"

namespace vantor {
namespace {

constexpr float kEngageSeconds = 0.3f;
constexpr float kUpshiftThrottleShare = 0.3f;
constexpr float kReachableShareOfTopRpm = 0.97f;
// A downshift must land this far under the upshift revs, or the box would hunt.
constexpr float kDownshiftHeadroom = 0.9f;

int existingGear(const GearboxSettings& settings, int gear) {
    // With four forward gears and one reverse, 6 becomes 4 and -2 becomes -1. An empty list leaves
    // neutral in that direction.
    return std::clamp(gear, -static_cast<int>(settings.reverseRatios.size()),
                      static_cast<int>(settings.forwardRatios.size()));
}

float ratioOf(const GearboxSettings& settings, int gear) {
    gear = existingGear(settings, gear);
    if (gear == 0) return 0.0f;
    const float ratio = gear > 0 ? settings.forwardRatios[gear - 1] : settings.reverseRatios[-gear - 1];
    // The sign comes from the gear and not from the list, so a reverse ratio entered as positive
    // still drives backwards.
    const float size = bounded(std::abs(ratio), 0.0f, 100.0f);
    return gear > 0 ? size : -size;
}

float boundedSeconds(float time) { return bounded(time, 0.001f, 60.0f); }

} // namespace

void Gearbox::update(const GearboxSettings& settings, const GearboxInput& input, float dt) {
    const bool automatic = settings.type == GearboxType::Automatic;
    const int wanted = existingGear(settings, automatic ? automaticGear(settings, input) : input.lever);
    secondsSinceShift_ += dt;
    if (wanted != gear_) {
        gear_ = wanted;
        ratioBeforeShift_ = ratio_;
        secondsSinceShift_ = 0.0f;
    }
    if (automatic) {
        blendAutomatic(settings);
    } else {
        engageManual(settings);
    }
}

int Gearbox::automaticGear(const GearboxSettings& settings, const GearboxInput& input) const {
    if (input.mode == GearMode::Reverse) return -1;
    if (input.mode != GearMode::Drive) return 0;

    const int top = static_cast<int>(settings.forwardRatios.size());
    const int lowest = std::min(std::max(settings.automaticStartGear, 1), top);
    // The shift point must lie within the engine's reach, or the box would never leave a gear: a
    // top of 2700 rpm lowers a setting of 2720 to 2619.
    const float upRpm = bounded(settings.automaticGearUpRpm, 0.0f, kReachableShareOfTopRpm * input.engineTopRpm);
    const auto rpmIn = [&](int gear) { return input.outputRpm * ratioOf(settings, gear); };

    if (gear_ < 1) {
        // Coming from neutral or reverse, the gear is matched to the present speed at once,
        // instead of climbing one gear per interval.
        int gear = lowest;
        while (gear < top && rpmIn(gear) > upRpm) ++gear;
        return gear;
    }
    // The driver's request skips the shift interval. It cannot leave the forward gears, and
    // update() limits it at the top.
    if (input.shifts != 0) return std::max(gear_ + input.shifts, 1);
    if (secondsSinceShift_ < boundedSeconds(settings.automaticShiftInterval)) return gear_;

    const bool fastEnough = gear_ > 1 || !(input.speed < settings.automaticSecondGearMinSpeed);
    if (gear_ < top && fastEnough && rpmIn(gear_) >= upRpm) return gear_ + 1;

    int gear = gear_;
    // Several gears may go at once. Third at 1200 rpm means 1200 / 2.29 * 3.81 = 1997 rpm in
    // second, under 0.9 * 2720 = 2448, so the default box shifts down.
    while (gear > lowest && rpmIn(gear) < settings.automaticGearDownRpm &&
           rpmIn(gear - 1) < kDownshiftHeadroom * upRpm) {
        --gear;
    }
    return gear;
}

void Gearbox::blendAutomatic(const GearboxSettings& settings) {
    const float target = ratioOf(settings, gear_);
    const float progress = clamp01(secondsSinceShift_ / boundedSeconds(settings.automaticTransitionTime));
    // The product is positive when both ratios drive the same way. The ratio then glides with the
    // clutch closed; from or to neutral, or on a change of direction, it jumps and the clutch
    // closes gradually instead.
    const bool underPower = target * ratioBeforeShift_ > 0.0f;
    ratio_ = underPower ? lerp(ratioBeforeShift_, target, progress) : target;
    engagement_ = underPower ? 1.0f : progress;
    // The slowing flywheel makes up for the torque that is held back.
    const bool shiftingUp = underPower && progress < 1.0f && target < ratioBeforeShift_;
    throttleShare_ = shiftingUp ? kUpshiftThrottleShare : 1.0f;
}

void Gearbox::engageManual(const GearboxSettings& settings) {
    const float engagedSeconds = secondsSinceShift_ - boundedSeconds(settings.manualShiftTime);
    ratio_ = ratioOf(settings, gear_);
    // With the default shift time there is no grip for 0.5 s, half at 0.65 s and full at 0.8 s.
    engagement_ = clamp01(engagedSeconds / kEngageSeconds);
    // The throttle is cut while the shift lasts, except in neutral, where the engine may rev
    // freely.
    throttleShare_ = gear_ != 0 && engagedSeconds < 0.0f ? 0.0f : 1.0f;
}

} // namespace vantor
