#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace vantor {

/// Keeps interleaved stereo under a ceiling a decibel below full scale, and leaves what stays under it as it was. It
/// looks a little ahead, so that the gain has come down smoothly by the time a peak arrives, and lets the gain back up
/// slowly, so that the bass does not pump. What it gives out lags what it was given by its look-ahead.
class Limiter {
public:
    static constexpr float kCeiling = 0.891f;

    explicit Limiter(int sampleRate);
    /// In place, frame by frame.
    void process(std::span<float> stereo);
    std::size_t lagFrames() const { return lookAhead_; }

private:
    struct Wanted {
        std::int64_t frame;
        float gain;
    };

    float nextGain(float wanted);

    std::size_t lookAhead_;
    float release_; ///< The share of the way back up that the gain goes in a frame.
    std::vector<float> delayed_;
    std::deque<Wanted> least_; ///< The least gains wanted over the look-ahead and one frame, rising.
    std::vector<float> smoothing_;
    double smoothed_;
    float gain_ = 1;
    std::int64_t frame_ = 0;
};

} // namespace vantor
