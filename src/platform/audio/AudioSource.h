#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace vantor {

/// Plays clips at its object. The fields may change at any time, with no restart and no click.
/// It stops when it is disabled or its object is switched off.
class AudioSource : public Component {
public:
    AudioClipPtr clip; ///< Taken at the next `play`.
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
};

/// Muffles the sources of its object while it is enabled.
class LowPassFilter : public Component {
public:
    float cutoffHz = 5000;
    float resonance = 1;
};

} // namespace vantor
