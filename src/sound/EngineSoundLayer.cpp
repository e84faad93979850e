/*
 * Plays one looping layer of the engine's sound, with volume and pitch drawn from the manager's
 * state. onStart finds the manager and makes the source, or destroys the object if it has no use;
 * onFrame then silences the loop, or drives it by road speed or by the RPM curves.
 */
#include "sound/EngineSoundLayer.h"

#include "core/QenPrefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Log.h"
#include "platform/scene/Object.h"
#include "sound/EngineSoundManager.h"
#include "sound/LoopControl.h"

namespace vantor {

void EngineSoundLayer::onStart() {
    if (isOptionalTurbo && !QenPrefs::isOn("useTurboAudio", false)) {
        object().destroy();
        return;
    }
    // A manager set beforehand wins over the parent's.
    if (!somMng && object().parent()) somMng = object().parent()->get<EngineSoundManager>();
    if (!somMng) {
        Log::error("Nao achou o manager do som do bus no objeto {}", object().name());
        object().destroy();
        return;
    }
    // Without a clip there is no source, and onFrame returns at once.
    if (onClip) CreateOn();
}

void EngineSoundLayer::CreateOn() {
    asOn = object().add<AudioSource>();
    asOn->clip = onClip;
    asOn->spatialBlend = dopplerAmount;
    asOn->minDistance = onMinDist;
    asOn->maxDistance = onMaxDist;
    asOn->priority = sourcePriority();
    const float pedal = isIdle ? 1.0f : somMng->gasPedalValue;
    asOn->volume = volCurve.evaluate(somMng->rpmRatio) * somMng->masterVolume * volMultiplier * pedal;
    if (useLowPassFilterOn) object().add<LowPassFilter>().cutoffHz = lowPassFilterCutoffOn;
    playLoop(asOn, pitchCurve.evaluate(somMng->rpmRatio));
}

void EngineSoundLayer::onFrame() {
    if (!asOn) return;
    if (!somMng || !somMng->isEngineOn || !heardByCamera()) {
        asOn->volume = 0;
        asOn->pitch = 1;
        asOn->stop();
        return;
    }

    const float gain = somMng->masterVolume * volMultiplier;
    // A layer marked as both idle and transmission follows its curves.
    if (isTransmission && !isIdle) {
        playLoop(asOn, somMng->speedRatio, {transmissionMinPitch, transmissionMaxPitch},
                 {transmissionMinVolume * gain, transmissionMaxVolume * gain});
        return;
    }
    asOn->volume = isIdle ? volCurve.evaluate(somMng->rpmRatio) * gain : clamp01(gatedVolume() * gain);
    playLoop(asOn, pitchCurve.evaluate(somMng->rpmRatio) * onPitchMultiplier);
}

float EngineSoundLayer::gatedVolume() const {
    const float gear = somMng->engineCurrentGear;
    if (isRetarder && !somMng->tahPerdendoVelocidade) return 0;
    // Both ends are included: 1 to 3 plays in gears 1, 2 and 3.
    if (playOnlyOnSelectedGears && (gear < float(minGearToPlay) || gear > float(maxGearToPlay))) return 0;
    const float volume = volCurve.evaluate(somMng->rpmRatio);
    if (!playOnlyWhenAccelerating) return volume;
    // The throttle raises the curve's volume up to twofold: 0.3 at half throttle gives 0.45.
    // onFrame clamps the result after the gain.
    return somMng->gasPedalPressing ? volume * (somMng->gasPedalValueToSet + 1) : 0;
}

} // namespace vantor
