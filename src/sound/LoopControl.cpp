/*
 * Keeps looping sources in step with changing values. Callers may repeat these calls every frame,
 * because a source that is already playing just gets new settings and is not started again.
 */
#include "sound/LoopControl.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"

namespace vantor {

void playLoop(const Ref<AudioSource>& source, float pitch) {
    if (!source) return;
    source->pitch = pitch;
    source->loop = true;
    if (!source->isPlaying()) source->play();
}

void playLoop(const Ref<AudioSource>& source, float ratio, SoundRange pitch, SoundRange volume) {
    // Set before the loop may start, so that it does not begin at an old volume.
    if (source) source->volume = volume.at(ratio);
    playLoop(source, pitch.at(ratio));
}

void playLoopBySpeed(const Ref<AudioSource>& source, float speed, const SpeedSound& sound) {
    if (speed < sound.cutoutSpeed) {
        stopSound(source);
    } else if (speed < sound.speed.from) {
        // Both branches meet at `speed.from`. With a cut-out of 1 and a start of 5, speed 3 gives
        // 0.5 and so half of `volume.from`.
        const float fadeIn = inverseLerp(sound.cutoutSpeed, sound.speed.from, speed);
        playLoop(source, fadeIn, {sound.cutoutPitch, sound.pitch.from}, {0, sound.volume.from});
    } else {
        playLoop(source, inverseLerp(sound.speed.from, sound.speed.to, speed), sound.pitch, sound.volume);
    }
}

void easeVolume(const Ref<AudioSource>& source, float target, float rateUp, float rateDown) {
    if (!source) return;
    const float rate = source->volume < target ? rateUp : rateDown;
    // Covers a share of the remaining gap: from 0.5 towards 1 at rate 5, a step of 0.02 s gives
    // 0.55.
    source->volume = lerp(source->volume, target, rate * Time::delta());
}

void stopSound(const Ref<AudioSource>& source) {
    if (source) source->stop();
}

} // namespace vantor
