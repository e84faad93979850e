#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

namespace vantor {

class AudioSource;
class EngineSoundManager;

/// One loop of an engine's sound, on an object of its own under the manager, shaped by two curves over the RPM ratio.
class EngineSoundLayer : public Component {
public:
    Ref<EngineSoundManager> somMng; ///< The parent's, unless set.
    AudioClipPtr onClip;
    bool useLowPassFilterOn = false;
    float lowPassFilterCutoffOn = 6000;
    Curve volCurve;
    Curve pitchCurve;
    float onPitchMultiplier = 1;
    float volMultiplier = 1;
    float onMinDist = 1;
    float onMaxDist = 100;
    float dopplerAmount = 0.8f; ///< The blend from 2D to 3D, whatever its name says.

    bool isIdle = false;         ///< Follows its curves alone.
    bool isRetarder = false;     ///< Heard only while the vehicle loses speed.
    bool isTransmission = false; ///< Follows the speed, between the four values below, instead of the curves.
    float transmissionMinPitch = 0.2f;
    float transmissionMaxPitch = 1.1f;
    float transmissionMinVolume = 0.1f;
    float transmissionMaxVolume = 0.2f;
    bool isOptionalTurbo = false; ///< Exists only with the setting "useTurboAudio".
    bool playOnlyWhenAccelerating = false;
    bool playOnlyOnSelectedGears = false;
    int minGearToPlay = 1;
    int maxGearToPlay = 3;

    Ref<AudioSource> asOn; ///< Made at the start.

private:
    virtual int sourcePriority() const = 0;
    virtual bool heardByCamera() const { return true; }

    void onStart() override;
    void onFrame() override;
    void CreateOn();
    float gatedVolume() const;
};

} // namespace vantor
