/*
 * Turns a Signal into a mono 16-bit WAV file. saveClip has mastered filter out the lowest
 * frequencies and set the loudness, then writes the samples and throws if opening, writing or
 * closing fails.
 */
#include "bake/sounds/SoundBank.h"

#include "bake/common/Bake.h"
#include "bake/sounds/Generators.h"

#include <sndfile.h>

#include <stdexcept>

namespace vantor::synth {
namespace {

constexpr float kLowestAudibleHertz = 18.0f;
constexpr float kCeiling = 0.97f;
constexpr float kFadeOutSeconds = 0.02f;

Signal mastered(const Signal& signal, float level) {
    const Signal centred = signal.highPass(kLowestAudibleHertz);
    if (signal.isLoop()) return centred.withRms(level).saturated(kCeiling);
    const float end = signal.seconds();
    // The fade comes before withPeak, so the peak is that of the faded clip; one of 1.5 s falls
    // from 1.48 s on. A loop gets no fade, which would dip at its seam.
    return centred.shaped(envelope({{end - kFadeOutSeconds, 1.0f}, {end, 0.0f}})).withPeak(level);
}

} // namespace

void saveClip(const std::string& name, const Signal& signal, float level) {
    const Signal clip = mastered(signal, level);
    const std::string path = bake::outputPath("sounds/" + name + ".wav");

    SF_INFO format{};
    format.samplerate = int(kSampleRate);
    format.channels = 1;
    format.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    if (!file) throw std::runtime_error("Cannot write " + path + ": " + sf_strerror(nullptr));
    const auto count = sf_count_t(clip.size());
    const bool whole = sf_write_float(file, clip.samples().data(), count) == count;
    // sf_close stands first, so the file is closed even after a short write.
    if (sf_close(file) != 0 || !whole) throw std::runtime_error("Cannot finish writing " + path);
}

} // namespace vantor::synth
