#pragma once

#include "platform/math/Curve.h"
#include "sound/ReverbSetting.h"

namespace vantor {

class AudioSource;

/// A self-contained engine sound of up to nine loops: idle, three RPM bands on and off load, the rev limiter and
/// reversing. A loop has an audio source only while it is audible. The curves run over the RPM ratio.
class QenSomMotorNovo : public Component, public ReverbSetting {
public:
    enum class GasPedalValue { Simulated, NotSimulated };

    float masterVolume = 1;
    float engineCurrentRPM = 0;
    bool gasPedalPressing = false;
    float gasPedalValue = 1; ///< The weight of the on-load loops.
    GasPedalValue gasPedalValueSetting = GasPedalValue::Simulated;
    float gasPedalSimSpeed = 5.5f;
    float maxRPMLimit = 7000;
    float dopplerAmount = 0.8f;      ///< The blend from 2D to 3D, whatever its name says.
    float optimisationLevel = 0.01f; ///< A loop no louder than this has no source.
    float minDistance = 1;
    float maxDistance = 100;
    bool isReversing = false;
    bool useRPMLimit = true;       ///< Switches itself off without its clip.
    bool enableReverseGear = true; ///< So does this.

    AudioClipPtr idleClip;
    Curve idleVolCurve, idlePitchCurve;
    AudioClipPtr lowOffClip, lowOnClip;
    Curve lowVolCurve, lowPitchCurve;
    AudioClipPtr medOffClip, medOnClip;
    Curve medVolCurve, medPitchCurve;
    AudioClipPtr highOffClip, highOnClip;
    Curve highVolCurve, highPitchCurve;
    AudioClipPtr maxRPMClip;
    Curve maxRPMVolCurve;
    AudioClipPtr reversingClip;
    Curve reversingVolCurve, reversingPitchCurve;

    Ref<AudioSource> engineIdle, lowOff, lowOn, medOff, medOn, highOff, highOn, maxRPM, reversing;
    float clipsValue = 0; ///< The RPM ratio.

private:
    enum class Load { Any, On, Off };
    struct Loop {
        Ref<AudioSource>& source;
        const AudioClipPtr& clip;
        const Curve& volume;
        const Curve& pitch;
        Load load = Load::Any;
    };
    struct Band {
        Loop on;
        Loop off;
    };

    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onAfterFrame() override;
    void onDisable() override;
    Routine WaitForStart();
    void createAudibleLoops();

    void updateLowerBand(const Band& band);
    void updateHighBand();
    void updateLimiter();
    void updateReversing();
    void crossfade(const Band& band);

    const Loop& pedalSide(const Band& band) const { return gasPedalPressing ? band.on : band.off; }
    const Loop& otherSide(const Band& band) const { return gasPedalPressing ? band.off : band.on; }
    bool isAudible(const Loop& loop) const;
    /// Removes both sides of an inaudible band. True if the pedal's side can play.
    bool keepIfAudible(const Band& band);
    float volumeOf(const Loop& loop) const;
    void createIfMissing(const Loop& loop);
    void refresh(const Loop& loop);
    void createOrRefresh(const Loop& loop);
    void fade(const Loop& loop);
    static void remove(const Loop& loop);

    const Loop idle_{engineIdle, idleClip, idleVolCurve, idlePitchCurve};
    const Band low_{{lowOn, lowOnClip, lowVolCurve, lowPitchCurve, Load::On},
                    {lowOff, lowOffClip, lowVolCurve, lowPitchCurve, Load::Off}};
    const Band medium_{{medOn, medOnClip, medVolCurve, medPitchCurve, Load::On},
                       {medOff, medOffClip, medVolCurve, medPitchCurve, Load::Off}};
    const Band high_{{highOn, highOnClip, highVolCurve, highPitchCurve, Load::On},
                     {highOff, highOffClip, highVolCurve, highPitchCurve, Load::Off}};
    const Loop limiter_{maxRPM, maxRPMClip, maxRPMVolCurve, highPitchCurve};
    const Loop reversing_{reversing, reversingClip, reversingVolCurve, reversingPitchCurve};
};

/// The same sound under its older name.
class QenSomMotorNovoBKP : public QenSomMotorNovo {};

} // namespace vantor
