/*
 * Records sound from the engine's mixer and measures it. `listen` steps the world at 60 frames a
 * second while the audio records, and gives a `Sound`, whose measures work on plain samples. The
 * band level and the search for the strongest frequency both rest on the single-frequency `level`,
 * so they share its scale. `rms` and `peak` need at least one sample.
 */
#include "support/Listening.h"

#include "platform/audio/Audio.h"

#include <complex>

namespace vantor {

Sound Sound::part(float fromSeconds, float toSeconds) const {
    const auto at = [&](float seconds) {
        // A time beyond the end is cut to it, so the part may be shorter than asked.
        return samples.begin() + std::min(std::ssize(samples), std::ptrdiff_t(seconds * Audio::kSampleRate));
    };
    return {{at(fromSeconds), at(toSeconds)}};
}

float Sound::rms() const {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return float(std::sqrt(energy / double(samples.size())));
}

float Sound::peak() const { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

float Sound::largestStep() const {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

float Sound::level(float hertz) const {
    const std::complex<double> turn = std::polar(1.0, 2.0 * kPi * hertz / Audio::kSampleRate);
    const std::complex<double> windowTurn = std::polar(1.0, 2.0 * kPi / double(samples.size()));
    std::complex<double> phase = 1;
    std::complex<double> window = 1;
    std::complex<double> sum = 0;
    for (const float sample : samples) {
        // `1 - cos` is a Hann window: it fades both ends, so a loud neighbouring tone spills less
        // into the result. Its mean is 1, so a sine of amplitude 0.5 reads as about 0.5.
        sum += phase * (sample * (1 - window.real()));
        phase *= turn;
        window *= windowTurn;
    }
    return float(2 * std::abs(sum) / double(samples.size()));
}

float Sound::level(float lowHertz, float highHertz) const {
    constexpr int kProbes = 200;
    Sound levels;
    for (int probe = 0; probe < kProbes; ++probe)
        levels.samples.push_back(level(lerp(lowHertz, highHertz, float(probe) / kProbes)));
    return levels.rms();
}

float Sound::strongestHertz(float lowHertz, float highHertz) const {
    std::pair<float, float> best;
    // Pairs compare by level first, so the loudest frequency wins. Each step is 0.5 % up, and
    // `lowHertz` must be above zero for the search to move at all.
    for (float hertz = lowHertz; hertz <= highHertz; hertz *= 1.005f) best = std::max(best, {level(hertz), hertz});
    return best.second;
}

AudioClipPtr sineClip(float hertz, float seconds, float amplitude) {
    std::vector<float> samples(std::size_t(std::lround(seconds * Audio::kSampleRate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * float(std::sin(2.0 * kPi * hertz * double(i) / Audio::kSampleRate));
    return AudioClip::fromSamples(std::move(samples), Audio::kSampleRate);
}

ListeningTest::ListeningTest() : EngineTest({.audio = AudioMode::Loopback}) { ears.add<AudioListener>(); }

Sound ListeningTest::listen(float seconds, const std::function<void(float)>& eachFrame) {
    Audio::startRecording();
    for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
        if (eachFrame) eachFrame(float(frame) / 60);
        engine.step();
    }
    stereo = Audio::stopRecording();
    Sound left;
    // Stereo samples alternate left and right, so the even places are the left.
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.samples.push_back(stereo[i]);
    return left;
}

} // namespace vantor
