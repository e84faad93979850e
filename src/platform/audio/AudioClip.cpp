#include "platform/audio/AudioClip.h"

#include "platform/files/Files.h"
#include "platform/math/Math.h"

#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <numeric>
#include <sndfile.h>

namespace vantor {
namespace {

constexpr int kMaxChannels = 8;
constexpr int kMaxSampleRate = 384000;

std::int16_t toSixteenBits(float sample) {
    return std::int16_t(std::lrint(clamp(finiteOr(sample, 0), -1, 1) * INT16_MAX));
}

/// The kinds that the game reads. The decoder knows others, which a mod cannot count on.
bool isReadKind(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_AIFF:
    case SF_FORMAT_OGG:
    case SF_FORMAT_MPEG: return true;
    default: return false;
    }
}

std::string kindName(int format) {
    SF_FORMAT_INFO kind{.format = format & SF_FORMAT_TYPEMASK};
    return sf_command(nullptr, SFC_GET_FORMAT_INFO, &kind, sizeof kind) == 0 ? kind.name : "an unknown kind of";
}

/// A header that cannot find the end of its stream, as in an Ogg file cut short, gives no length.
bool hasLength(const SF_INFO& info) { return info.frames != SF_COUNT_MAX; }

std::string tooLong() {
    return fmt::format("too long: it would decode to more than {} MB", Files::kMaxDecodedBytes >> 20);
}

sf_count_t mostFrames(const SF_INFO& info) {
    return sf_count_t(Files::kMaxDecodedBytes / sizeof(float) / info.channels);
}

std::string refusalOf(const SF_INFO& info) {
    if (!isReadKind(info.format))
        return fmt::format("{} sound, which the game does not read: it reads WAV, AIFF, Ogg and MP3",
                           kindName(info.format));
    if (info.channels < 1 || info.channels > kMaxChannels)
        return fmt::format("{} channels, where the game takes 1 to {}", info.channels, kMaxChannels);
    if (info.samplerate < 1 || info.samplerate > kMaxSampleRate)
        return fmt::format("{} samples a second, where the game takes up to {}", info.samplerate, kMaxSampleRate);
    if (hasLength(info) && info.frames > mostFrames(info)) return tooLong();
    return {};
}

/// Grows with what really decodes: a header may promise more than the file holds. Without a length, it stops one frame
/// past the bound.
std::vector<std::int16_t> readAsMono(SNDFILE* file, const SF_INFO& info) {
    constexpr int kBlockFrames = 1024;
    std::array<float, kBlockFrames * kMaxChannels> block;
    const sf_count_t wanted = hasLength(info) ? info.frames : mostFrames(info) + 1;
    std::vector<std::int16_t> mono;
    while (sf_count_t(mono.size()) < wanted) {
        const sf_count_t frames =
            sf_readf_float(file, block.data(), std::min<sf_count_t>(kBlockFrames, wanted - sf_count_t(mono.size())));
        if (frames <= 0) break;
        for (const float* frame = block.data(); frame < block.data() + frames * info.channels; frame += info.channels)
            mono.push_back(toSixteenBits(std::accumulate(frame, frame + info.channels, 0.0f) / float(info.channels)));
    }
    mono.shrink_to_fit();
    return mono;
}

/// The size that a WAV (RIFF) or AIFF (FORM) file gives itself. The decoder quietly reads what there is of the sound.
std::optional<std::uintmax_t> declaredBytes(const std::string& path) {
    std::array<unsigned char, 8> head{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return {};
    const auto le = std::uint32_t(head[4] | head[5] << 8 | head[6] << 16 | std::uint32_t(head[7]) << 24);
    const auto be = std::uint32_t(head[7] | head[6] << 8 | head[5] << 16 | std::uint32_t(head[4]) << 24);
    const std::string_view magic(reinterpret_cast<const char*>(head.data()), 4);
    const std::uint32_t size = magic == "RIFF" ? le : magic == "FORM" ? be : 0;
    // Some writers of streams leave the size at nothing, or at all ones.
    if (size == 0 || size == UINT32_MAX) return {};
    return std::uintmax_t(size) + head.size();
}

/// Up to `count` bytes from the start of a file.
std::string headOf(const std::string& path, std::size_t count) {
    std::string bytes(count, '\0');
    std::ifstream file(path, std::ios::binary);
    file.read(bytes.data(), std::streamsize(count));
    bytes.resize(std::size_t(std::max<std::streamsize>(file.gcount(), 0)));
    return bytes;
}

/// What a WAV or AIFF header says of its samples, read from the file itself: the decoder rounds odd sample sizes up
/// and takes the frames that an AIFF file holds, whatever its header claims.
struct HeaderFacts {
    std::optional<int> wavPcmBits;
    std::optional<std::uint32_t> aiffFrames;
};

HeaderFacts headerFacts(const std::string& path) {
    constexpr std::size_t kLook = 64 << 10;
    const std::string head = headOf(path, kLook);
    const auto number = [&](std::size_t at, int bytes, bool bigEndian) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint32_t(std::uint8_t(head[at + i])) << (8 * (bigEndian ? bytes - 1 - i : i));
        return value;
    };
    HeaderFacts facts;
    const bool wav = head.starts_with("RIFF") && head.substr(8, 4) == "WAVE";
    const bool aiff = head.starts_with("FORM") && (head.substr(8, 4) == "AIFF" || head.substr(8, 4) == "AIFC");
    if (!wav && !aiff) return facts;
    constexpr std::uint16_t kPcm = 1;
    for (std::size_t at = 12; at + 8 <= head.size();) {
        const std::string_view id = std::string_view(head).substr(at, 4);
        const std::uint32_t size = number(at + 4, 4, aiff);
        const std::size_t body = at + 8;
        if (wav && id == "fmt " && body + 16 <= head.size() && number(body, 2, false) == kPcm)
            facts.wavPcmBits = int(number(body + 14, 2, false));
        if (aiff && id == "COMM" && body + 6 <= head.size()) facts.aiffFrames = number(body + 2, 4, true);
        at = body + std::size_t(size) + (size & 1);
    }
    return facts;
}

/// The end of an ID3 tag at the start of a file, which holds no sound.
std::optional<std::uintmax_t> id3TagEnd(const std::string& path) {
    constexpr std::size_t kHeader = 10;
    constexpr std::uint8_t kHasFooter = 0x10;
    const std::string head = headOf(path, kHeader);
    if (head.size() < kHeader || !head.starts_with("ID3")) return {};
    std::uintmax_t size = 0;
    for (std::size_t at = 6; at < kHeader; ++at) size = size << 7 | (std::uint8_t(head[at]) & 0x7f);
    return size + kHeader + (std::uint8_t(head[5]) & kHasFooter ? kHeader : 0);
}

/// The size that an MP3 file's Xing or Info frame gives the stream, counted from the end of an ID3 tag before it.
std::optional<std::uintmax_t> declaredMp3Bytes(const std::string& path) {
    constexpr std::size_t kLook = 4096;
    constexpr std::uint32_t kHasFrames = 1;
    constexpr std::uint32_t kHasBytes = 2;
    const std::uintmax_t start = id3TagEnd(path).value_or(0);
    std::ifstream file(path, std::ios::binary);
    std::string head(kLook, '\0');
    if (!file.seekg(std::streamoff(start)) || !file.read(head.data(), kLook)) head.resize(std::size_t(file.gcount()));
    std::size_t tag = head.find("Xing");
    if (tag == head.npos) tag = head.find("Info");
    if (tag == head.npos || tag + 16 > head.size()) return {};
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(head[at + i]);
        return value;
    };
    const std::uint32_t flags = number(tag + 4);
    if (!(flags & kHasBytes)) return {};
    const std::uint32_t size = number(tag + 8 + (flags & kHasFrames ? 4 : 0));
    if (size == 0) return {};
    return start + size;
}

/// An MP3 decoder leaves out the encoder's delay and padding, a frame or two that its header still counts.
constexpr sf_count_t kMp3Slack = 2 * 1152;

struct Decoded {
    std::vector<std::int16_t> samples;
    int sampleRate = 1;
    /// Why there are no samples, or what is wrong with those there are.
    std::string problem;
};

/// Tells the kind by what the file holds, whatever its name says.
Decoded decode(const std::string& path) {
    if (!Files::isFile(path)) return {.problem = "missing"};
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (bytes == 0 && !error) return {.problem = "empty"};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    if (!file) {
        if (const auto tagEnd = id3TagEnd(path); tagEnd && *tagEnd >= bytes)
            return {.problem = "it holds no sound: nothing but an ID3 tag"};
        return {.problem = fmt::format("the decoder refuses it: {}", sf_strerror(nullptr))};
    }
    if (std::string refusal = refusalOf(info); !refusal.empty()) return {.problem = std::move(refusal)};
    const HeaderFacts facts = headerFacts(path);
    if (const int bits = facts.wavPcmBits.value_or(16); bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return {.problem = fmt::format("{} bits a sample, where the game takes 8, 16, 24 or 32", bits)};
    const bool mp3 = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    const sf_count_t promised = std::max<sf_count_t>(info.frames, facts.aiffFrames.value_or(0));

    Decoded decoded{readAsMono(file.get(), info), info.samplerate};
    const auto seconds = [&](auto frames) { return double(frames) / info.samplerate; };
    if (decoded.samples.empty()) {
        decoded.problem = "no sound decodes from it";
    } else if (sf_count_t(decoded.samples.size()) > mostFrames(info)) {
        decoded = {.problem = tooLong()};
    } else if (!hasLength(info)) {
        decoded.problem = fmt::format("cut short: it plays the {:.2f} s that decode", seconds(decoded.samples.size()));
    } else if (const auto declared = mp3 ? declaredMp3Bytes(path) : declaredBytes(path);
               declared && *declared > bytes) {
        decoded.problem = fmt::format("cut short at byte {} of {}: it plays the {:.2f} s that decode", bytes, *declared,
                                      seconds(decoded.samples.size()));
    } else if (sf_count_t(decoded.samples.size()) + (mp3 ? kMp3Slack : 0) < promised) {
        decoded.problem = fmt::format("cut short: it plays {:.2f} s of the {:.2f} s that its header gives",
                                      seconds(decoded.samples.size()), seconds(promised));
    }
    return decoded;
}

} // namespace

AudioClipPtr AudioClip::load(const std::string& path, std::string* problem) {
    Decoded decoded = decode(path);
    if (problem) *problem = std::move(decoded.problem);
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
