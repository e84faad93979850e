#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantor {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A whole sound in memory. The game's own come from Resources::load<AudioClip>.
class AudioClip {
public:
    /// The extension picks the decoder: WAV, MP3, AIFF or Ogg. Null for anything else, or over the size bound.
    static AudioClipPtr load(const std::string& path);
    static AudioClipPtr fromSamples(std::vector<float> mono, int sampleRate);

    std::string name;
    float length() const; ///< Seconds.
    int sampleRate() const { return sampleRate_; }
    const std::vector<std::int16_t>& samples() const { return samples_; } ///< Mono.

private:
    std::vector<std::int16_t> samples_;
    int sampleRate_ = 1;
};

} // namespace vantor
