#include "platform/audio/AudioClip.h"

#include "platform/files/Files.h"
#include "platform/math/Math.h"

#include <array>
#include <numeric>
#include <sndfile.h>

namespace vantor {
namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxSampleRate = 384000;

std::int16_t toSixteenBits(float sample) {
    return std::int16_t(std::lrint(clamp(finiteOr(sample, 0), -1, 1) * INT16_MAX));
}

bool extensionNames(const std::string& extension, int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX: return extension == ".wav";
    case SF_FORMAT_AIFF: return extension == ".aiff" || extension == ".aif";
    case SF_FORMAT_OGG: return extension == ".ogg";
    case SF_FORMAT_MPEG: return extension == ".mp3";
    default: return false;
    }
}

bool isReasonable(const SF_INFO& info) {
    if (info.channels < 1 || info.channels > kMaxChannels) return false;
    if (info.samplerate < 1 || info.samplerate > kMaxSampleRate) return false;
    return info.frames > 0 && std::size_t(info.frames) <= Files::kMaxDecodedBytes / sizeof(float) / info.channels;
}

/// Grows with what really decodes: a header may promise more than the file holds.
std::vector<std::int16_t> readAsMono(SNDFILE* file, const SF_INFO& info) {
    constexpr int kBlockFrames = 1024;
    std::array<float, kBlockFrames * kMaxChannels> block;
    std::vector<std::int16_t> mono;
    while (sf_count_t(mono.size()) < info.frames) {
        const sf_count_t frames = sf_readf_float(file, block.data(), kBlockFrames);
        if (frames <= 0) break;
        for (const float* frame = block.data(); frame < block.data() + frames * info.channels; frame += info.channels)
            mono.push_back(toSixteenBits(std::accumulate(frame, frame + info.channels, 0.0f) / float(info.channels)));
    }
    mono.shrink_to_fit();
    return mono;
}

struct Decoded {
    std::vector<std::int16_t> samples;
    int sampleRate = 1;
};

/// Empty samples for a file that is missing, of another kind than its extension says, or over the size bound.
Decoded decode(const std::string& path) {
    if (!Files::isFile(path)) return {};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!file || !extensionNames(Files::extension(path), info.format) || !isReasonable(info)) return {};
    return {readAsMono(file.get(), info), info.samplerate};
}

} // namespace

AudioClipPtr AudioClip::load(const std::string& path) {
    Decoded decoded = decode(path);
    if (decoded.samples.empty()) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = Files::stem(path);
    clip->path_ = path;
    clip->sampleRate_ = decoded.sampleRate;
    clip->frames_ = decoded.samples.size();
    clip->samples_ = std::move(decoded.samples);
    return clip;
}

AudioClipPtr AudioClip::fromSamples(std::vector<float> mono, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate_ = std::max(sampleRate, 1);
    clip->frames_ = mono.size();
    clip->samples_.resize(mono.size());
    std::ranges::transform(mono, clip->samples_.begin(), toSixteenBits);
    return clip;
}

float AudioClip::length() const { return float(frames_) / float(sampleRate_); }

const std::vector<std::int16_t>& AudioClip::samples() const {
    const std::lock_guard lock(mutex_);
    if (samples_.empty() && !path_.empty()) samples_ = decode(path_).samples;
    return samples_;
}

void AudioClip::release() const {
    const std::lock_guard lock(mutex_);
    if (!path_.empty()) std::vector<std::int16_t>().swap(samples_);
}

} // namespace vantor
