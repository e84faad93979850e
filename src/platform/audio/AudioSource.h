#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Plays clips at its object. The fields may change at any time, with no restart and no click.
/// It stops when it is disabled or its object is switched off.
class AudioSource : public Component {
public:
    AudioClipPtr clip; ///< Changing it ends what `play` started, but no one-shot.
    bool loop = false;
    bool playOnEnable = false;
    bool mute = false;
    float volume = 1;       ///< Heard clamped to 0..1.
    float pitch = 1;        ///< 0 is legal.
    float spatialBlend = 0; ///< 0 is 2D, 1 is 3D.
    float minDistance = 1;  ///< Full volume within it, then inverse roll-off.
    float maxDistance = 500;
    float dopplerLevel = 1;
    int priority = 128; ///< 0 is the last to lose its voice.

    void play();
    void playDelayed(float seconds);
    /// Overlaps whatever is playing, counts as playing and is cut by `stop`.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void stop();
    void pause();
    void resume();
    bool isPlaying() const;
    float time() const; ///< Seconds into the clip.
    void setTime(float seconds);

private:
    friend class AudioSystem;

    /// One run through a clip. It keeps its own time, whether or not it has a voice.
    struct Playback {
        std::uint64_t id = 0;
        AudioClipPtr clip;
        bool isOneShot = false;
        float volumeScale = 1;
        float delay = 0;
        double position = 0; ///< Seconds.
    };

    void onEnable() override;
    void onDisable() override;
    void begin(Playback playback);
    bool isOutdated(const Playback& playback) const { return !playback.isOneShot && playback.clip != clip; }

    std::vector<Playback> playbacks_;
    bool paused_ = false;
    bool listed_ = false;
    float lastDistance_ = -1; ///< To the listener; negative when unknown.
    float recedingSpeed_ = 0;
};

/// Muffles the sources of its object while it is enabled, by 12 dB an octave.
class LowPassFilter : public Component {
public:
    float cutoffHz = 5000;
};

} // namespace vantor
