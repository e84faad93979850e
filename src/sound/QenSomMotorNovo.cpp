/*
 * Mixes an engine sound by creating, adjusting and destroying audio sources as the RPM and the
 * pedal change. A frame first works out the RPM ratio and the pedal weight, which the loops'
 * curves and volumes then depend on, and goes on to update idle, the bands, the limiter and
 * reversing in that order. The Loop and Band members are fixed views onto the public links, clips
 * and curves, so changing those fields takes effect without rebuilding anything.
 */
#include "sound/QenSomMotorNovo.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"
#include "sound/LoopControl.h"

namespace vantor {
namespace {

constexpr float kStartWaitSeconds = 0.15f;
constexpr float kFadedOutVolume = 0.1f;
/// While the limiter is at least this loud, the high on-load loop makes room for it.
constexpr float kLimiterTakesOver = 0.95f;
constexpr float kDuckingForLimiter = 3.3f;

} // namespace

void QenSomMotorNovo::onEnable() {
    startRoutine(WaitForStart());
    SetReverbZone(object());
}

// Builds the loops after a short wait if the component is still enabled and no idle source has
// appeared by then.
Routine QenSomMotorNovo::WaitForStart() {
    co_await seconds(kStartWaitSeconds);
    if (enabled() && !engineIdle) createAudibleLoops();
}

void QenSomMotorNovo::onStart() { createAudibleLoops(); }

void QenSomMotorNovo::createAudibleLoops() {
    clipsValue = ratioOf(engineCurrentRPM, maxRPMLimit);
    // The pedal's side of a band is enough here: the other side is about to fade anyway.
    for (const Loop* loop : {&idle_, &pedalSide(low_), &pedalSide(medium_), &pedalSide(high_)}) {
        if (isAudible(*loop)) createIfMissing(*loop);
    }
    if (useRPMLimit && isAudible(limiter_)) createIfMissing(limiter_);
    if (enableReverseGear && !isReversing) remove(reversing_);
    if (enableReverseGear && isReversing && isAudible(reversing_)) createIfMissing(reversing_);
    SetReverbZone(object());
}

void QenSomMotorNovo::onFrame() {
    clipsValue = ratioOf(engineCurrentRPM, maxRPMLimit);
    if (gasPedalValueSetting == GasPedalValue::Simulated) {
        // At the default 5.5, a frame of 0.02 s covers 11% of the gap. In the other mode the value
        // is left to whoever sets it.
        gasPedalValue = lerp(gasPedalValue, gasPedalPressing ? 1.0f : 0.0f, Time::delta() * gasPedalSimSpeed);
    }
    if (isAudible(idle_)) {
        createOrRefresh(idle_);
    } else {
        remove(idle_);
    }
    updateLowerBand(low_);
    updateLowerBand(medium_);
    updateHighBand();
    updateLimiter();
    updateReversing();
}

void QenSomMotorNovo::updateLowerBand(const Band& band) {
    if (!keepIfAudible(band)) return;
    // Off the pedal in reverse, an off-load loop that already exists keeps its volume and pitch,
    // while the on-load one fades out.
    if (isReversing && !gasPedalPressing) {
        createIfMissing(band.off);
        fade(band.on);
    } else {
        crossfade(band);
    }
}

void QenSomMotorNovo::updateHighBand() {
    if (!keepIfAudible(high_)) return;
    if (isReversing) {
        // Volumes are not updated here in reverse; updateReversing crossfades this band once the
        // reversing loop has a source.
        createIfMissing(pedalSide(high_));
    } else {
        crossfade(high_);
    }
}

void QenSomMotorNovo::updateLimiter() {
    if (!isAudible(limiter_)) {
        remove(limiter_);
    } else if (!maxRPMClip) {
        // Happens once the limiter would be audible, not at start-up.
        useRPMLimit = false;
    } else if (useRPMLimit) {
        createOrRefresh(limiter_);
    }
}

void QenSomMotorNovo::updateReversing() {
    if (!reversingClip) enableReverseGear = false;
    if (!enableReverseGear) {
        isReversing = false;
    } else if (!isReversing || !isAudible(reversing_)) {
        remove(reversing_);
    } else {
        if (reversing) crossfade(high_);
        createOrRefresh(reversing_);
    }
}

void QenSomMotorNovo::onAfterFrame() {
    // With reverse gear switched off, updateReversing returns without touching the source, so it
    // is removed here.
    if (!enableReverseGear) remove(reversing_);
    if (useRPMLimit) {
        createIfMissing(limiter_);
    } else {
        // An audible limiter is left alone by updateLimiter once the switch is off, so its source
        // goes here.
        remove(limiter_);
    }
    followReverbSetting(object());
}

void QenSomMotorNovo::onDisable() {
    for (const Band* band : {&low_, &medium_, &high_}) {
        remove(band->on);
        remove(band->off);
    }
    for (const Loop* loop : {&idle_, &limiter_, &reversing_}) remove(*loop);
    removeReverbZone(object());
}

// The two sides carry opposite pedal weights: at a pedal value of 0.3 and a curve volume of 1,
// on-load plays at 0.3 and off-load at 0.7. The side being left is dropped when it falls below
// kFadedOutVolume.
void QenSomMotorNovo::crossfade(const Band& band) {
    createOrRefresh(pedalSide(band));
    fade(otherSide(band));
}

// Leaves out the pedal weight, so a side silenced by the pedal still counts as audible.
bool QenSomMotorNovo::isAudible(const Loop& loop) const {
    return loop.volume.evaluate(clipsValue) * masterVolume > optimisationLevel;
}

bool QenSomMotorNovo::keepIfAudible(const Band& band) {
    // Both sides share one volume curve, so testing the on-load side answers for the pair.
    if (isAudible(band.on)) return pedalSide(band).clip != nullptr;
    remove(band.on);
    remove(band.off);
    return false;
}

float QenSomMotorNovo::volumeOf(const Loop& loop) const {
    const float volume = loop.volume.evaluate(clipsValue) * masterVolume;
    if (loop.load == Load::Any) return volume;
    return volume * (loop.load == Load::On ? gasPedalValue : 1 - gasPedalValue);
}

void QenSomMotorNovo::createIfMissing(const Loop& loop) {
    if (loop.source || !loop.clip) return;
    AudioSource& source = object().add<AudioSource>();
    source.clip = loop.clip;
    source.spatialBlend = dopplerAmount;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
    source.volume = volumeOf(loop);
    // The loop is const, but its source is a reference to a public link such as `engineIdle`,
    // which this fills. It must be set before playLoop, which works through it.
    loop.source = source;
    playLoop(loop.source, loop.pitch.evaluate(clipsValue));
}

// Needs an existing source; callers check for one first.
void QenSomMotorNovo::refresh(const Loop& loop) {
    // Compares addresses, so the loop must be passed on by reference and not copied. The limiter
    // is updated after the high band, so its volume here dates from an earlier update. At full
    // duck, 0.66 becomes 0.2.
    const bool ducked = &loop == &high_.on && maxRPM && maxRPM->volume >= kLimiterTakesOver;
    loop.source->volume = volumeOf(loop) / (ducked ? kDuckingForLimiter : 1.0f);
    loop.source->pitch = loop.pitch.evaluate(clipsValue);
}

void QenSomMotorNovo::createOrRefresh(const Loop& loop) {
    if (loop.source) {
        refresh(loop);
    } else {
        createIfMissing(loop);
    }
}

void QenSomMotorNovo::fade(const Loop& loop) {
    if (!loop.source) return;
    refresh(loop);
    if (loop.source->volume < kFadedOutVolume) remove(loop);
}

void QenSomMotorNovo::remove(const Loop& loop) {
    if (loop.source) loop.source->destroy();
    // An empty link is what lets createIfMissing build the loop again.
    loop.source = nullptr;
}

} // namespace vantor
