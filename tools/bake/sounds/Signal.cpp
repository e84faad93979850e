/*
 * Creates, measures, mixes and reshapes the samples of a Signal. add changes the object itself,
 * while the methods that scale, shape or saturate work on a copy, which keeps the loop flag;
 * resampled returns a one-shot even from a loop.
 */
#include "bake/sounds/Signal.h"

#include <algorithm>
#include <cmath>

namespace vantor::synth {

// Negative times count as 0, since a negative number must not reach the unsigned size. 0.5 s gives
// 22050 samples.
size_t sampleCount(float seconds) { return size_t(std::lround(std::max(seconds, 0.0f) * kSampleRate)); }

Signal Signal::once(float seconds) { return fromSamples(std::vector<float>(sampleCount(seconds))); }

Signal Signal::loop(float seconds) {
    Signal signal = once(seconds);
    signal.looped_ = true;
    return signal;
}

Signal Signal::fromSamples(std::vector<float> samples) {
    Signal signal;
    signal.values_ = std::move(samples);
    return signal;
}

Signal Signal::blank() const { return scaled(0.0f); }

float Signal::rms() const {
    double energy = 0.0;
    for (const float value : values_) energy += value * value;
    return values_.empty() ? 0.0f : float(std::sqrt(energy / double(size())));
}

float Signal::peak() const {
    float highest = 0.0f;
    for (const float value : values_) highest = std::max(highest, std::abs(value));
    return highest;
}

Signal& Signal::add(const Signal& other, float gain, float start) {
    size_t index = sampleCount(start);
    // A one-shot is lengthened first, so its index never passes the end. A loop keeps its length:
    // with 100 samples and a start at 90, 20 new ones fill 90 to 99 and then 0 to 9.
    if (!looped_) values_.resize(std::max(size(), index + other.size()));
    for (const float value : other.values_) {
        if (index >= size()) index %= size();
        values_[index++] += value * gain;
    }
    return *this;
}

Signal Signal::scaled(float gain) const {
    Signal result = *this;
    for (float& value : result.values_) value *= gain;
    return result;
}

Signal Signal::withRms(float level) const {
    const float current = rms();
    // Silence has no level to scale from, so it comes back as it is instead of dividing by zero.
    return current > 0.0f ? scaled(level / current) : *this;
}

Signal Signal::withPeak(float level) const {
    const float current = peak();
    return current > 0.0f ? scaled(level / current) : *this;
}

Signal Signal::shaped(const Shape& gain) const {
    Signal result = *this;
    for (size_t i = 0; i < size(); ++i) result[i] *= gain(float(i) / kSampleRate);
    return result;
}

Signal Signal::modulated(const Signal& modulator, float depth) const {
    Signal result = *this;
    for (size_t i = 0; i < std::min(size(), modulator.size()); ++i) {
        // The clamp stops deep modulation from turning the wave upside down. Samples past the end
        // of a shorter modulator keep their level.
        result[i] *= std::max(0.0f, 1.0f + depth * modulator[i]);
    }
    return result;
}

Signal Signal::saturated(float ceiling) const {
    Signal result = *this;
    for (float& value : result.values_) value = ceiling * std::tanh(value / ceiling);
    return result;
}

Signal Signal::resampled(float speed) const {
    Signal result = once(seconds() / speed);
    for (size_t i = 0; i < result.size(); ++i) {
        const double position = double(i) * speed;
        const auto before = size_t(position);
        // The last sample has no neighbour to blend with, so the rest stays silent. Before that,
        // at speed 1.5, result 3 reads position 4.5, halfway between samples 4 and 5.
        if (before + 1 >= size()) break;
        result[i] = std::lerp(values_[before], values_[before + 1], float(position - std::floor(position)));
    }
    return result;
}

} // namespace vantor::synth
