/*
 * Filters a Signal through small stateful objects that take one sample and return one. The public
 * methods build a TwoPole or an Echo and hand it to filtered, which runs it over a copy of the
 * samples; inRoom sums several Echo lines. The filter is passed by value, so each run starts from
 * its own fresh state.
 */
#include "bake/sounds/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vantor::synth {
namespace {

// About 1 / sqrt(2), the sharpest setting at which a two-pole low or high pass has no bump near
// its cutoff.
constexpr float kFlatSharpness = 0.7071f;
constexpr float kFilterMemorySeconds = 0.3f;
constexpr float kSixtyDecibelsDown = 0.001f;
/// Keeps decaying filters out of the denormal range, where they run a hundred times slower.
constexpr float kFloorOffset = 1e-20f;

/// A two-pole state-variable filter.
class TwoPole {
public:
    enum class Output { Low, Band, High };

    // The tangent puts the cutoff exactly at `hertz` in spite of the sampling; `hertz` has to stay
    // below half the sample rate, where it runs to infinity.
    TwoPole(Output output, float hertz, float sharpness)
        : output_(output), warp_(std::tan(std::numbers::pi_v<float> * hertz / kSampleRate)), damping_(1.0f / sharpness),
          scale_(1.0f / (1.0f + warp_ * (warp_ + damping_))) {}

    float operator()(float input) {
        // Solves for the high output directly from the input and the two states; band and low then
        // follow from it, so the order of these lines matters.
        const float high = (input + kFloorOffset - (warp_ + damping_) * bandState_ - lowState_) * scale_;
        const float band = warp_ * high + bandState_;
        const float low = warp_ * band + lowState_;
        bandState_ = band + warp_ * high;
        lowState_ = low + warp_ * band;
        // The raw band output peaks at the sharpness; the damping brings the centre back to a gain
        // of 1, whatever the sharpness.
        if (output_ == Output::Band) return band * damping_;
        return output_ == Output::Low ? low : high;
    }

private:
    Output output_;
    float warp_;
    float damping_;
    float scale_;
    float bandState_ = 0.0f;
    float lowState_ = 0.0f;
};

/// A delay line that feeds itself, a little duller each time round. It answers with the echoes alone.
class Echo {
public:
    Echo(float delay, float feedback) : line_(std::max<size_t>(sampleCount(delay), 1)), feedback_(feedback) {}

    float operator()(float input) {
        constexpr float kBrightness = 0.6f;
        // Reads the cell before it is overwritten: it holds what went in one delay ago. Mixing in
        // 0.6 of it and keeping 0.4 of the last value dulls each round.
        dulled_ = std::lerp(dulled_, line_[cursor_], kBrightness) + kFloorOffset;
        const float echo = dulled_ * feedback_;
        line_[cursor_] = input + echo;
        cursor_ = cursor_ + 1 == line_.size() ? 0 : cursor_ + 1;
        return echo;
    }

private:
    std::vector<float> line_;
    float feedback_;
    float dulled_ = 0.0f;
    size_t cursor_ = 0;
};

} // namespace

template <class Filter> Signal Signal::filtered(Filter filter, float memorySeconds) const {
    if (looped_) {
        // Warms the filter up on the last stretch of the loop and drops the output. The min keeps
        // a loop shorter than the memory from starting before its first sample.
        for (size_t i = size() - std::min(size(), sampleCount(memorySeconds)); i < size(); ++i) filter(values_[i]);
    }
    Signal result = *this;
    for (float& value : result.values_) value = filter(value);
    return result;
}

Signal Signal::lowPass(float hertz) const {
    return filtered(TwoPole(TwoPole::Output::Low, hertz, kFlatSharpness), kFilterMemorySeconds);
}

Signal Signal::highPass(float hertz) const {
    return filtered(TwoPole(TwoPole::Output::High, hertz, kFlatSharpness), kFilterMemorySeconds);
}

Signal Signal::resonate(float hertz, float sharpness) const {
    return filtered(TwoPole(TwoPole::Output::Band, hertz, sharpness), kFilterMemorySeconds);
}

Signal Signal::resonate(std::span<const Resonance> resonances) const {
    Signal result = blank();
    for (const Resonance& each : resonances) result.add(resonate(each.hertz, each.sharpness), each.gain);
    return result;
}

Signal Signal::echoed(float delay, float feedback) const {
    // Echo returns the echoes alone, so the dry signal is added back. A one-shot keeps its length,
    // which cuts off later echoes.
    return filtered(Echo(delay, feedback), seconds()).add(*this);
}

Signal Signal::inRoom(float decay, float wetness) const {
    constexpr std::array kWallDelays{0.0231f, 0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0619f};
    Signal dry = *this;
    // Makes space for the tail of a one-shot; on a loop the tail wraps round instead.
    if (!looped_) dry.values_.resize(size() + sampleCount(decay));
    Signal room = dry.blank();
    for (const float delay : kWallDelays) {
        // Gives lines of different delay the same decay time. A delay of 0.0533 s and a decay of
        // 0.5 s give a feedback of about 0.48, which reaches 0.001 after 9.4 rounds.
        room.add(dry.filtered(Echo(delay, std::pow(kSixtyDecibelsDown, delay / decay)), decay));
    }
    return dry.blend(room, wetness * dry.rms());
}

} // namespace vantor::synth
