#include "platform/audio/Limiter.h"

#include "platform/math/Math.h"

namespace vantor {
namespace {

constexpr float kLookAheadSeconds = 0.002f;
constexpr float kReleaseSeconds = 0.08f;

} // namespace

Limiter::Limiter(int sampleRate)
    : lookAhead_(std::max<std::size_t>(1, std::size_t(float(sampleRate) * kLookAheadSeconds))),
      release_(1 - std::exp(-1 / (float(sampleRate) * kReleaseSeconds))), delayed_(2 * lookAhead_, 0),
      smoothing_(lookAhead_, 1), smoothed_(double(lookAhead_)) {}

/// A frame leaves `lookAhead_` frames after it came. Every gain that the smoothing averages for it is the least wanted
/// over a stretch of frames that holds it, so the gain it leaves with is never more than it wanted: it stays under the
/// ceiling with no clamp.
float Limiter::nextGain(float wanted) {
    const std::int64_t stretch = std::int64_t(lookAhead_) + 1;
    while (!least_.empty() && least_.back().gain >= wanted) least_.pop_back();
    least_.push_back({frame_, wanted});
    while (least_.front().frame <= frame_ - stretch) least_.pop_front();

    float& oldest = smoothing_[std::size_t(frame_) % lookAhead_];
    smoothed_ += least_.front().gain - oldest;
    oldest = least_.front().gain;
    const float smoothed = std::min(1.0f, float(smoothed_ / double(lookAhead_)));
    gain_ = smoothed < gain_ ? smoothed : gain_ + (smoothed - gain_) * release_;
    return gain_;
}

void Limiter::process(std::span<float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2, ++frame_) {
        const float left = finiteOr(stereo[i], 0), right = finiteOr(stereo[i + 1], 0);
        const float peak = std::max(std::abs(left), std::abs(right));
        const float gain = nextGain(peak > kCeiling ? kCeiling / peak : 1);
        float* leaving = &delayed_[2 * (std::size_t(frame_) % lookAhead_)];
        stereo[i] = leaving[0] * gain;
        stereo[i + 1] = leaving[1] * gain;
        leaving[0] = left;
        leaving[1] = right;
    }
}

} // namespace vantor
