/*
 * Turns engine speeds into curves over the speed divided by rpmAtRatioOne. Straight lines are made
 * from their two ends, and band shares are sampled key by key.
 */
#include "content/sounds/RpmCurves.h"

#include "platform/math/Math.h"

namespace vantor {
namespace {

/// The engine may overshoot its gauge.
constexpr float kHighestRatio = 1.25f;
constexpr int kKeys = 50;

} // namespace

// Each key's two slopes point at its neighbouring samples, which makes the curve straight between
// keys. The end keys need neighbours too, so with 3200 at ratio one the function is also asked for
// -80 and 4080 rpm.
Curve RpmCurves::of(const std::function<float(float)>& value) const {
    constexpr float kStep = kHighestRatio / kKeys;
    const auto at = [&](int key) { return value(float(key) * kStep * rpmAtRatioOne); };
    Curve curve;
    for (int key = 0; key <= kKeys; ++key)
        curve.addKey({float(key) * kStep, at(key), (at(key) - at(key - 1)) / kStep, (at(key + 1) - at(key)) / kStep});
    return curve;
}

Curve RpmCurves::ramp(float lowRpm, float from, float highRpm, float to) const {
    return Curve::linear({{lowRpm / rpmAtRatioOne, from}, {highRpm / rpmAtRatioOne, to}});
}

Curve RpmCurves::pitchOf(const EngineClip& clip) const {
    const float highestRpm = rpmAtRatioOne * kHighestRatio;
    // A line through zero that passes 1 at the clip's own speed.
    return ramp(0, 0, highestRpm, highestRpm / clip.rpm);
}

Curve RpmCurves::shareOf(std::span<const EngineClip> bands, std::size_t index, const Curve& loudness) const {
    return of([&](float rpm) {
        const float fadedIn = index == 0 ? 1.0f : inverseLerp(bands[index - 1].rpm, bands[index].rpm, rpm);
        const float fadedOut =
            index + 1 == bands.size() ? 0.0f : inverseLerp(bands[index].rpm, bands[index + 1].rpm, rpm);
        // Halfway between the load bands, at 1600 rpm, each gets sin(45°) = 0.707, and the squares
        // add up to 1.
        return std::sin((fadedIn - fadedOut) * kPi / 2) * loudness.evaluate(rpm / rpmAtRatioOne);
    });
}

} // namespace vantor
