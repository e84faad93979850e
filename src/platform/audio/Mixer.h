#pragma once

#include "platform/audio/Audio.h"

#include <optional>
#include <span>

namespace vantor {

/// How one playback should sound in this frame.
struct Voicing {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    double position = 0; ///< Seconds; only a new voice takes it.
    bool loop = false;
    int priority = 0;
    float gain = 1;
    float pitch = 1;
    float pan = 0; ///< -1 is left, 1 is right.
    std::optional<float> cutoffHz;
};

/// OpenAL behind a list of voicings. Voices fade in and out, so that none starts or stops with a click.
class Mixer {
public:
    /// Null when there is no such device.
    static std::unique_ptr<Mixer> onSoundCard();
    static std::unique_ptr<Mixer> inMemory();
    ~Mixer();

    /// Makes these the playing voices. Those of the last call that are missing fade out.
    void play(std::span<const Voicing> voicings, float dt);
    /// The playback has ended by the game's clock; the card, which lags, may finish it.
    void letRingOut(std::uint64_t id);
    void setMasterGain(float gain);
    void setReverb(ReverbPreset preset, float strength);
    /// In memory only: appends that many stereo frames.
    void render(int frames, std::vector<float>& stereo);

private:
    struct State;
    explicit Mixer(std::unique_ptr<State> state);
    static std::unique_ptr<Mixer> open(std::unique_ptr<State> state, std::vector<int> attributes);

    std::unique_ptr<State> state_;
};

} // namespace vantor
