/*
 * Fits the engine sounds of traffic. fitTrafficSounds looks a vehicle up by its kind, loads its
 * idle and driving clips and puts a looping source on the root. Road vehicles also get a manager
 * with two layers that fade into each other, and heavy ones an air brake. fitLorryEngine is a
 * separate path that fills one self-contained engine sound with banded curves, sharing only the
 * lorry's distances with the rest.
 */
#include "content/sounds/TrafficSounds.h"

#include "content/sounds/Clips.h"
#include "content/sounds/RpmCurves.h"
#include "sound/QenSomMotorAI.h"
#include "sound/QenSomMotorManagerAI.h"
#include "sound/QenSomMotorNovo.h"

namespace vantor {
namespace {

constexpr float kHeardWithin = 1500;

struct Voice {
    // Only the name is read here, so the wagon can leave its speeds at 0.
    TrafficEngine engine;
    float fullVolumeWithin; ///< Metres: how big a noise it makes.
    bool onRoad;
    bool hasAirBrakes;
};

/// In the order of TrafficVoice.
constexpr Voice kVoices[] = {
    {kCarEngine, 2.5f, true, false},       {kLorryEngine, 4.5f, true, true},   {kBusEngine, 4, true, true},
    {kLocomotiveEngine, 14, false, false}, {{"wagon", 0, 0}, 7, false, false},
};

// Applies to the plain sources. The engine layers get the same two distances through their own
// fields in addLayer.
void place(AudioSource& source, const Voice& voice) {
    source.spatialBlend = 1;
    source.minDistance = voice.fullVolumeWithin;
    source.maxDistance = kHeardWithin;
    source.priority = 130;
}

void addLayer(Object& holder, const Voice& voice, AudioClipPtr clip, Curve volume, Curve pitch) {
    // The clip's name is needed here, before the clip is moved away on the next line.
    QenSomMotorAI& layer = holder.addChild(clip->name).add<QenSomMotorAI>();
    layer.onClip = std::move(clip);
    layer.volCurve = std::move(volume);
    layer.pitchCurve = std::move(pitch);
    layer.dopplerAmount = 1;
    layer.onMinDist = voice.fullVolumeWithin;
    layer.onMaxDist = kHeardWithin;
}

/// The curves run over the share of its speed limit at which the vehicle goes. A standing one reports up to 0.25.
QenSomMotorManagerAI& addEngine(Object& root, const Voice& voice, const TrafficSounds& sounds) {
    Object& holder = root.addChild("SomMotorManager");
    QenSomMotorManagerAI& manager = holder.add<QenSomMotorManagerAI>();
    // The layers cross at a share of about 0.35, where this one is at 0.4 and the moving one at
    // 0.39. At the 0.25 of a standing vehicle this one has its full 0.8 and the other only 0.09.
    addLayer(holder, voice, sounds.standing, Curve::linear({{0.25f, 0.8f}, {0.45f, 0}}),
             Curve::linear({{0.2f, 1}, {0.45f, 1.5f}}));
    // The pitch saws through two gear changes.
    addLayer(holder, voice, sounds.moving, Curve::linear({{0.22f, 0}, {0.42f, 0.6f}, {1, 0.9f}}),
             Curve::linear({{0.2f, 0.5f}, {0.5f, 1.1f}, {0.54f, 0.8f}, {0.75f, 1.15f}, {0.79f, 0.88f}, {1, 1.1f}}));
    return manager;
}

} // namespace

TrafficSounds fitTrafficSounds(Object& root, TrafficVoice kind) {
    // The kind is used directly as an index, so a new TrafficVoice needs its row in kVoices at the
    // same position.
    const Voice& voice = kVoices[int(kind)];
    const std::string name = std::string("traffic/") + voice.engine.name;
    TrafficSounds sounds;
    sounds.standing = bankClip(name + "_idle");
    sounds.moving = bankClip(name + "_driving");
    sounds.source = root.add<AudioSource>();
    sounds.source->loop = true;
    place(*sounds.source, voice);
    // addEngine takes both clips out of the result, so they have to be loaded by now.
    if (voice.onRoad) sounds.manager = addEngine(root, voice, sounds);
    if (voice.hasAirBrakes) {
        sounds.airBrakeClips = airBrakeClips();
        // The source starts with the first of the three clips in the list.
        sounds.airBrake = addSound(root, "bus/brake_release1");
        place(*sounds.airBrake, voice);
    }
    return sounds;
}

// Sets the engine to one speed and one pedal position. The curves cover the whole range, so the
// speed can be changed afterwards without fitting it again.
void fitLorryEngine(QenSomMotorNovo& sound, float rpm, bool underLoad) {
    const RpmCurves curves{2700};
    const Curve loudness = curves.ramp(650, 0.8f, 2500, 1);
    // Index 1 loads "low_off" and "low_on", which share one volume and one pitch curve. A null
    // `on` marks a band without a loaded version, as at idle.
    const auto fitBand = [&](std::size_t index, AudioClipPtr& off, AudioClipPtr* on, Curve& volume, Curve& pitch) {
        const std::string name = std::string("engine/lorry/") + kEngineBands[index].name;
        off = bankClip(name + "_off");
        if (on) *on = bankClip(name + "_on");
        volume = curves.shareOf(kEngineBands, index, loudness);
        pitch = curves.pitchOf(kEngineBands[index]);
    };
    fitBand(0, sound.idleClip, nullptr, sound.idleVolCurve, sound.idlePitchCurve);
    fitBand(1, sound.lowOffClip, &sound.lowOnClip, sound.lowVolCurve, sound.lowPitchCurve);
    fitBand(2, sound.medOffClip, &sound.medOnClip, sound.medVolCurve, sound.medPitchCurve);
    fitBand(3, sound.highOffClip, &sound.highOnClip, sound.highVolCurve, sound.highPitchCurve);
    sound.maxRPMClip = bankClip("engine/lorry/limiter");
    // The limiter fades in just below the top speed: it is silent up to 2600 rpm and full at 2690,
    // short of the 2700 at ratio one.
    sound.maxRPMVolCurve = curves.ramp(2600, 0, 2690, 1);
    sound.reversingClip = bankClip("vehicle/low_gear");
    sound.reversingVolCurve = curves.ramp(650, 0.05f, 2000, 0.3f);
    // Proportional to the speed, with the clip at its own pitch at 1350 rpm.
    sound.reversingPitchCurve = curves.ramp(0, 0, 2700, 2);

    // Must be the figure that the curves were divided by, or they would be read at the wrong
    // speeds.
    sound.maxRPMLimit = curves.rpmAtRatioOne;
    sound.engineCurrentRPM = rpm;
    sound.gasPedalPressing = underLoad;
    // The pedal is either fully down or released, in step with the flag above.
    sound.gasPedalValue = underLoad ? 1 : 0;
    sound.dopplerAmount = 1;
    sound.minDistance = kVoices[int(TrafficVoice::Lorry)].fullVolumeWithin;
    sound.maxDistance = kHeardWithin;
}

} // namespace vantor
