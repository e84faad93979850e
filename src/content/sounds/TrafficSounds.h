#pragma once

#include "platform/audio/AudioSource.h"

namespace vantor {

class QenSomMotorManagerAI;
class QenSomMotorNovo;

enum class TrafficVoice { Car, Lorry, Bus, Locomotive, Wagon };

/// What an AI driver's sound fields take.
struct TrafficSounds {
    Ref<AudioSource> source; ///< On the root, looping and silent, for the plain two-clip sound.
    AudioClipPtr standing;
    AudioClipPtr moving;
    Ref<QenSomMotorManagerAI> manager; ///< Road vehicles only.
    Ref<AudioSource> airBrake;         ///< Lorries and buses only.
    std::vector<AudioClipPtr> airBrakeClips;
};

TrafficSounds fitTrafficSounds(Object& root, TrafficVoice voice);

/// Makes a self-contained engine sound a lorry's, turning at `rpm` (650 to 2700).
void fitLorryEngine(QenSomMotorNovo& sound, float rpm, bool underLoad);

} // namespace vantor
