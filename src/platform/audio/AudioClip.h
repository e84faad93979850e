#pragma once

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
};

} // namespace vantor
