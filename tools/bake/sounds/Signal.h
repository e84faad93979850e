#pragma once

#include <functional>
#include <span>
#include <vector>

namespace vantor::synth {

constexpr float kSampleRate = 44100.0f;

/// A value over time, in seconds.
using Shape = std::function<float(float)>;

struct Resonance {
    float hertz;
    float sharpness; ///< Q.
    float gain;
};

/// Mono samples. On a loop every operation wraps round the end, so loops are seamless by construction.
class Signal {
public:
    static Signal once(float seconds);
    static Signal loop(float seconds);
    static Signal fromSamples(std::vector<float> samples);

    /// Silence of the same length and kind.
    Signal blank() const;

    bool isLoop() const { return looped_; }
    size_t size() const { return values_.size(); }
    float seconds() const { return float(size()) / kSampleRate; }
    float& operator[](size_t index) { return values_[index]; }
    float operator[](size_t index) const { return values_[index]; }
    std::span<const float> samples() const { return values_; }
    float rms() const;
    float peak() const;

    /// Mixes `other` in from `start` on. A loop wraps what overhangs; a one-shot grows to hold it.
    Signal& add(const Signal& other, float gain = 1.0f, float start = 0.0f);
    /// Mixes `other` in at the RMS `level`, however loud it was.
    Signal& blend(const Signal& other, float level) { return add(other.withRms(level)); }

    Signal scaled(float gain) const;
    Signal withRms(float level) const;
    Signal withPeak(float level) const;
    Signal shaped(const Shape& gain) const;
    /// Multiplies by 1 + depth x `modulator`, never by less than 0.
    Signal modulated(const Signal& modulator, float depth) const;
    /// Rounds off what nears `ceiling`, which is never reached.
    Signal saturated(float ceiling) const;
    /// Plays `speed` times faster and higher.
    Signal resampled(float speed) const;

    Signal lowPass(float hertz) const;
    Signal highPass(float hertz) const;
    Signal band(float lowHertz, float highHertz) const { return highPass(lowHertz).lowPass(highHertz); }
    Signal resonate(float hertz, float sharpness) const;
    Signal resonate(std::span<const Resonance> resonances) const;
    /// A pipe or a wall: the signal comes back after `delay` seconds, again and again.
    Signal echoed(float delay, float feedback) const;
    /// Adds a room whose tail falls by 60 dB in `decay` seconds.
    Signal inRoom(float decay, float wetness) const;

private:
    /// Runs a stateful filter. On a loop it first runs over the end, so that it meets the start already ringing.
    template <class Filter> Signal filtered(Filter filter, float memorySeconds) const;

    std::vector<float> values_;
    bool looped_ = false;
};

size_t sampleCount(float seconds);

} // namespace vantor::synth
