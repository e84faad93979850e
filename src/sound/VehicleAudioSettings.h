#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Ref.h"

namespace vantor {

class AudioSource;

/// The records of VehicleAudioQen. Rates are per second and speeds in m/s.
struct VehicleAudioSettings {
    /// A loop whose pitch and volume rise with the engine's speed.
    struct RpmLoop {
        Ref<AudioSource> audioSource;
        float idleRpm = 600;
        float idlePitch = 0.25f;
        float idleVolume = 0.4f;
        float maxRpm = 6000;
        float maxPitch = 1.5f;
        float maxVolume = 0.6f;
        float throttleVolumeBoost = 0.4f;
        float volumeChangeRateUp = 48;
        float volumeChangeRateDown = 16;
    };

    struct Engine : RpmLoop {
        bool tocarSoQdPisa = false;    ///< The volume follows the throttle alone.
        bool useManyRMPSounds = false; ///< The clip changes with the RPM.
        AudioClipPtr rpm1, rpm2, rpm3, rpm4, rpm5, rpm6;
        float throttleRpmBoost = 500;
        float wheelsToEngineRatio = 16;
        int gears = 5;
        float gearDownRpm = 2500; ///< Just after an upshift.
        float gearUpRpm = 5000;   ///< Where the next gear is taken.
        float gearUpRpmRate = 5;
        float gearDownRpmRate = 6;
    };

    struct Retarder : RpmLoop {
        bool tocarSoQdFreia = false; ///< The volume follows the brake pedal alone.
        int minGearToPlay = 2;
    };

    struct EngineExtras {
        Ref<AudioSource> turboAudioSource;
        float turboMinRpm = 3500;
        float turboMaxRpm = 5500;
        float turboMinPitch = 0.8f;
        float turboMaxPitch = 1.5f;
        float turboMaxVolume = 1;

        Ref<AudioSource> transmissionAudioSource;
        bool useManyTransmissionSounds = false;
        AudioClipPtr transmission1, transmission2, transmission3;
        float transmissionMaxRatio = 0.9f;
        float transmissionMinPitch = 0.2f;
        float transmissionMaxPitch = 1.1f;
        float transmissionMinVolume = 0.1f;
        float transmissionMaxVolume = 0.2f;
    };

    struct Wheels {
        Ref<AudioSource> skidAudioSource;
        float skidMinSlip = 2;
        float skidMaxSlip = 7;
        float skidMinPitch = 0.9f;
        float skidMaxPitch = 0.8f;
        float skidMaxVolume = 0.75f;

        Ref<AudioSource> offroadAudioSource;
        float offroadMinSpeed = 1;
        float offroadMaxSpeed = 20;
        float offroadMinPitch = 0.3f;
        float offroadMaxPitch = 2.5f;
        float offroadMinVolume = 0.3f;
        float offroadMaxVolume = 0.6f;

        AudioClipPtr bumpAudioClip;
        float bumpMinForceDelta = 2000; ///< Newtons more on a wheel than in the step before.
        float bumpMaxForceDelta = 18000;
        float bumpMinVolume = 0.2f;
        float bumpMaxVolume = 0.6f;
    };

    struct Impacts {
        AudioClipPtr hardImpactAudioClip;
        AudioClipPtr softImpactAudioClip;
        float minSpeed = 0.1f;
        float maxSpeed = 10;
        float minPitch = 0.3f;
        float maxPitch = 0.6f;
        float randomPitch = 0.2f;
        float minVolume = 0.7f;
        float maxVolume = 1;
        float randomVolume = 0.2f;
    };

    struct Drags {
        Ref<AudioSource> hardDragAudioSource;
        Ref<AudioSource> softDragAudioSource;
        float minSpeed = 2;
        float maxSpeed = 20;
        float minPitch = 0.6f;
        float maxPitch = 0.8f;
        float minVolume = 0.8f;
        float maxVolume = 1;

        AudioClipPtr scratchAudioClip;
        float scratchRandomThreshold = 0.02f; ///< The chance in each physics step.
        float scratchMinSpeed = 2;
        float scratchMinInterval = 0.2f;
        float scratchMinPitch = 0.7f;
        float scratchMaxPitch = 1.1f;
        float scratchMinVolume = 0.9f;
        float scratchMaxVolume = 1;
    };

    struct Wind {
        Ref<AudioSource> windAudioSource;
        float minSpeed = 3;
        float maxSpeed = 30;
        float minPitch = 0.5f;
        float maxPitch = 1;
        float maxVolume = 0.5f;
    };

    Ref<AudioSource> audioClipTemplate; ///< One-shots copy its settings, and go under its object's parent.
    Engine engine;
    Retarder retarder;
    EngineExtras engineExtras;
    Wheels wheels;
    Impacts impacts;
    Drags drags;
    Wind wind;
    float skidRatioChangeRate = 40;
    float offroadSpeedChangeRate = 20;
    float offroadCutoutSpeed = 0.02f;
    float dragCutoutSpeed = 0.01f;
    float turboRatioChangeRate = 8;
    float wheelsRpmChangeRateLimit = 400;
};

} // namespace vantor
