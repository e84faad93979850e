#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vantor {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A whole sound. The game's own come from Resources::load<AudioClip>. One from a file lets its samples go once the
/// sound card holds a copy, and decodes them again if they are asked for after that.
class AudioClip {
public:
    /// WAV, AIFF, Ogg or MP3, told apart by what the file holds, whatever its name. Null for anything else, or over
    /// the size bound. A file cut short gives what decodes. `problem`, when asked for, says in words why there is no
    /// clip, or what is wrong with the one given; it is empty for a sound file that is whole.
    static AudioClipPtr load(const std::string& path, std::string* problem = nullptr);
    static AudioClipPtr fromSamples(std::vector<float> mono, int sampleRate);

    std::string name;
    float length() const; ///< Seconds.
    int sampleRate() const { return sampleRate_; }
    bool empty() const { return frames_ == 0; }
    const std::vector<std::int16_t>& samples() const; ///< Mono.
    /// Called once the sound card holds them. A clip made from samples keeps its own.
    void release() const;

private:
    mutable std::vector<std::int16_t> samples_;
    mutable std::mutex mutex_;
    std::string path_; ///< Where to decode them again.
    std::size_t frames_ = 0;
    int sampleRate_ = 1;
};

} // namespace vantor
