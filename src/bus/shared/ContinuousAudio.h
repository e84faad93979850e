#pragma once

// Looping sounds that are fed again and again. Each of these does nothing for a missing source.

#include "platform/scene/Ref.h"

namespace vantor {

class AudioSource;

/// Pitch and volume go from their first value to their second as `ratio` goes from 0 to 1.
void ProcessContinuousAudio(const Ref<AudioSource>& audio, float ratio, float minPitch, float maxPitch, float minVolume,
                            float maxVolume);
void ProcessContinuousAudioPitch(const Ref<AudioSource>& audio, float ratio, float minPitch, float maxPitch);
/// Eases the volume, at one rate a second upwards and another downwards.
void ProcessVolume(const Ref<AudioSource>& audio, float volume, float changeRateUp, float changeRateDown);
/// Silent below `cutoutSpeed`, and fading in from there to `minSpeed`.
void ProcessSpeedBasedAudio(const Ref<AudioSource>& audio, float speed, float cutoutSpeed, float minSpeed,
                            float maxSpeed, float cutoutPitch, float minPitch, float maxPitch, float minVolume,
                            float maxVolume);
void StopAudio(const Ref<AudioSource>& audio);
/// Loops at its own pitch, or stops.
void loopWhile(bool wanted, const Ref<AudioSource>& audio, float volume);

} // namespace vantor
