#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Ref.h"

/// The ways in which a vehicle feeds its looping sounds. Each does nothing for an empty link.
namespace vantor {

class AudioSource;

struct SoundRange {
    float from = 0;
    float to = 0;
    float at(float ratio) const { return lerp(from, to, ratio); }
};

/// A loop that fades in from silence between the cut-out speed and `speed.from`, then follows the ranges.
struct SpeedSound {
    float cutoutSpeed = 0;
    float cutoutPitch = 0;
    SoundRange speed;
    SoundRange pitch;
    SoundRange volume;
};

void playLoop(const Ref<AudioSource>& source, float pitch);
void playLoop(const Ref<AudioSource>& source, float ratio, SoundRange pitch, SoundRange volume);
void playLoopBySpeed(const Ref<AudioSource>& source, float speed, const SpeedSound& sound);
/// The rates are per second.
void easeVolume(const Ref<AudioSource>& source, float target, float rateUp, float rateDown);
void stopSound(const Ref<AudioSource>& source);

/// Loops at the clip's own pitch, or stops.
inline void loopWhile(bool wanted, const Ref<AudioSource>& source, float volume) {
    if (wanted) {
        playLoop(source, 1, {1, 1}, {0, volume});
    } else {
        stopSound(source);
    }
}

/// 0 where the division has no finite answer: a mod may set a limit to 0.
inline float ratioOf(float value, float limit) { return limit == 0 ? 0.0f : finiteOr(value / limit, 0.0f); }

} // namespace vantor
