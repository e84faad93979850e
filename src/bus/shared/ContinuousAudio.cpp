/*
 * Drives looping sounds from values that change while they play. A ratio sets pitch and volume
 * between two ends, and a source that is not playing is started again, so the same call both
 * starts and updates a loop. The speed-based function picks a band (stopped, fading in or running)
 * and passes its ratio on to the general one. No state is kept here beyond what the source itself
 * holds.
 */
#include "bus/shared/ContinuousAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Math.h"
#include "platform/scene/Time.h"

namespace vantor {

void ProcessContinuousAudioPitch(const Ref<AudioSource>& audio, float ratio, float minPitch, float maxPitch) {
    if (!audio) return;
    audio->pitch = lerp(minPitch, maxPitch, ratio);
    audio->loop = true;
    // Starting only a silent source lets repeated calls adjust a loop without restarting its clip.
    if (!audio->isPlaying()) audio->play();
}

void ProcessContinuousAudio(const Ref<AudioSource>& audio, float ratio, float minPitch, float maxPitch, float minVolume,
                            float maxVolume) {
    if (audio) audio->volume = lerp(minVolume, maxVolume, ratio);
    ProcessContinuousAudioPitch(audio, ratio, minPitch, maxPitch);
}

void ProcessVolume(const Ref<AudioSource>& audio, float volume, float changeRateUp, float changeRateDown) {
    if (!audio) return;
    const float rate = audio->volume < volume ? changeRateUp : changeRateDown;
    // Each call closes a share of the remaining gap, so the change slows down as it nears the
    // target. The source is neither started nor stopped.
    audio->volume = lerp(audio->volume, volume, rate * Time::delta());
}

void ProcessSpeedBasedAudio(const Ref<AudioSource>& audio, float speed, float cutoutSpeed, float minSpeed,
                            float maxSpeed, float cutoutPitch, float minPitch, float maxPitch, float minVolume,
                            float maxVolume) {
    if (speed < cutoutSpeed) {
        StopAudio(audio);
    } else if (speed < minSpeed) {
        // With cutoutSpeed 2 and minSpeed 10, a speed of 6 gives ratio 0.5 and half of minVolume.
        // At minSpeed this band ends on the values where the next one begins, so nothing jumps.
        ProcessContinuousAudio(audio, inverseLerp(cutoutSpeed, minSpeed, speed), cutoutPitch, minPitch, 0, minVolume);
    } else {
        ProcessContinuousAudio(audio, inverseLerp(minSpeed, maxSpeed, speed), minPitch, maxPitch, minVolume, maxVolume);
    }
}

void StopAudio(const Ref<AudioSource>& audio) {
    if (audio) audio->stop();
}

void loopWhile(bool wanted, const Ref<AudioSource>& audio, float volume) {
    if (wanted) {
        ProcessContinuousAudio(audio, 1, 1, 1, 0, volume);
    } else {
        StopAudio(audio);
    }
}

} // namespace vantor
