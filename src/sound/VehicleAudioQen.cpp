/*
 * Derives an engine from the turning of the driven wheels and voices it, along with the
 * transmission, retarder and turbo. In the physics step, simulateEngine smooths the wheel speed,
 * has chooseGear turn it into a gear and a target RPM, and eases the engine speed towards that;
 * the play methods then read the result, so it has to run before them. Wheel bumps, body drag and
 * wind follow in the same step whether or not the engine runs, while the tyres are updated per
 * frame.
 */
#include "sound/VehicleAudioQen.h"

#include "bus/QENControlesBus.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Log.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "sound/LoopControl.h"

namespace vantor {
namespace {

constexpr float kLowestRpm = 10;
// One RPM is 6 degrees per second, so 1 rad/s is about 9.55 RPM.
constexpr float kRadiansPerSecondToRpm = kRadToDeg / 6;

// Holds the clip by reference, which suits a list used within one call.
struct ClipFromRpm {
    float rpm;
    const AudioClipPtr& clip;
};

/// `choices` go from the highest speed down.
void switchClip(AudioSource& source, float rpm, std::initializer_list<ClipFromRpm> choices) {
    // The first threshold reached wins, hence the descending order: with the engine's list, 1600
    // passes over 3000, 2500 and 1800 and takes the clip for 1500. Below the lowest threshold the
    // clip stays as it is.
    const auto choice = std::ranges::find_if(choices, [rpm](const ClipFromRpm& each) { return rpm >= each.rpm; });
    if (choice != choices.end()) source.clip = choice->clip;
}

} // namespace

void VehicleAudioQen::onEnable() {
    m_vehicle = object().get<ClassicVehicle>();
    if (m_vehicle) m_vehicle->processContacts = true;
    // The flag keeps a second enable from adding the callback again, which would double the impact
    // sounds. Without a vehicle it stays false, so a later enable can still register.
    if (m_vehicle && !std::exchange(hearsImpacts_, true)) {
        m_vehicle->onImpact.push_back([self = Ref<VehicleAudioQen>(this)](const BodyTouch& impact) {
            // The callback stays registered after a disable and may outlive this component, hence
            // both tests.
            if (self && self->running()) self->DoImpactAudio(impact);
        });
    }
    if (!scriptQenControlesBus) scriptQenControlesBus = object().get<QENControlesBus>();
    // chooseGear caps the gears passed at `gears - 2`, which must not be negative.
    engine.gears = std::max(engine.gears, 2);
    // simulateEngine picks a rate only when the gear changes. At a standstill from the start, a
    // rate of 0 would keep the RPM from ever reaching idle.
    m_engineRpmDamp = engine.gearUpRpmRate;
    m_wheelsRpm = 0;

    for (Ref<AudioSource>* source :
         {&engine.audioSource, &engineExtras.turboAudioSource, &engineExtras.transmissionAudioSource,
          &wheels.skidAudioSource, &wheels.offroadAudioSource, &drags.hardDragAudioSource, &drags.softDragAudioSource,
          &wind.windAudioSource, &audioClipTemplate})
        verifySource(*source);
}

// A source outside this vehicle is unlinked, and the loop functions then skip it. The parameter is
// a reference so that the setting itself is cleared.
void VehicleAudioQen::verifySource(Ref<AudioSource>& source) {
    if (!source || source->object().isUnder(object())) return;
    Log::warning("{}: VehicleAudio: The audio source [{}] is not child of this vehicle. Disabled.", object().name(),
                 source->object().name());
    source = nullptr;
}

void VehicleAudioQen::onDisable() {
    stopSound(engine.audioSource);
    stopSound(retarder.audioSource);
}

void VehicleAudioQen::onPhysicsStep() {
    if (!m_vehicle || !scriptQenControlesBus) return;
    // Entries match the wheels by index, which DoWheelBumpAudio relies on. A change in the number
    // of wheels resets their memory.
    if (m_audioData.size() != m_vehicle->wheels.size()) m_audioData.assign(m_vehicle->wheels.size(), {});

    if (scriptQenControlesBus->motorLigado) {
        playRunningEngine();
    } else {
        for (const auto& loop : {engine.audioSource, engineExtras.transmissionAudioSource,
                                 engineExtras.turboAudioSource, retarder.audioSource})
            stopSound(loop);
    }
    DoWheelBumpAudio();
    playBodyDrag();
    playWind();
}

void VehicleAudioQen::onFrame() {
    if (m_vehicle && scriptQenControlesBus) playTyres();
}

void VehicleAudioQen::playRunningEngine() {
    // Runs even with the layered engine sound, since the simulated RPM and gear are read from
    // outside as well.
    const bool driven = simulateEngine();
    if (!driven) stopSound(engine.audioSource);
    // With the layered engine sound, only the transmission is still heard from here.
    if (!scriptQenControlesBus->usarSomMotorManager) {
        if (driven) playEngine();
        playRetarder();
        playTurbo();
    }
    playTransmission();
}

// With idle 600, up 2000, down 1200, 4 gears and a wheel ratio of 10, first gear spans 1400 and
// the others 800. Wheels at 250 RPM give 2500, which is 1100 beyond first: one more gear is
// passed, so the result is gear 3 at 1100 - 800 + 1200 = 1500 RPM.
VehicleAudioQen::GearChoice VehicleAudioQen::chooseGear(const Engine& engine, float wheelsRpm) {
    const float ungeared = wheelsRpm * engine.wheelsToEngineRatio;
    const float firstGearSpan = engine.gearUpRpm - engine.idleRpm;
    const float gearSpan = engine.gearUpRpm - engine.gearDownRpm;
    // This RPM also serves standing and reverse, where it climbs from idle without shifts.
    GearChoice choice{1, std::abs(ungeared) + engine.idleRpm};
    if (std::abs(wheelsRpm) < 1) {
        choice.gear = 0;
    } else if (ungeared < 0) {
        // A `gearSpan` of 0 or less could not be divided by, so such settings stay in first gear.
        choice.gear = -1;
    } else if (ungeared >= firstGearSpan && gearSpan > 0) {
        const float beyondFirst = ungeared - firstGearSpan;
        // The cap holds the bus in its top gear, where the RPM runs on past `gearUpRpm` until the
        // clamp to `maxRpm`.
        const int gearsPassed = std::min(floorToInt(beyondFirst / gearSpan), engine.gears - 2);
        choice = {gearsPassed + 2, beyondFirst - gearSpan * float(gearsPassed) + engine.gearDownRpm};
    }
    choice.rpm = clamp(choice.rpm, kLowestRpm, engine.maxRpm);
    return choice;
}

bool VehicleAudioQen::simulateEngine() {
    float spin = 0;
    int drivenWheels = 0;
    for (const ClassicWheel& wheel : m_vehicle->wheels) {
        if (!wheel.drive || !wheel.collider) continue;
        spin += wheel.collider->state().angularVelocity;
        ++drivenWheels;
    }
    if (drivenWheels == 0) return false;

    const float dt = Time::delta();
    const float wheelsRpm = spin / float(drivenWheels) * kRadiansPerSecondToRpm;
    // Limits the change per second, so that wheels locking or spinning up do not jerk the engine:
    // a limit of 400 allows 8 RPM in 0.02 s.
    m_wheelsRpm = moveTowards(m_wheelsRpm, wheelsRpm, wheelsRpmChangeRateLimit * dt);
    const GearChoice choice = chooseGear(engine, m_wheelsRpm);
    m_gear = choice.gear;
    // The chosen rate stays in force until the next gear change.
    if (m_gear != m_lastGear) m_engineRpmDamp = m_gear > m_lastGear ? engine.gearUpRpmRate : engine.gearDownRpmRate;
    m_lastGear = m_gear;

    const float easing = m_engineRpmDamp * dt;
    m_engineRpm = lerp(m_engineRpm, choice.rpm, easing);
    // Kept apart from `m_engineRpm`, so that the throttle boost shifts pitch and volume without
    // affecting the choice of clips or the turbo.
    m_engineThrottleRpm = lerp(m_engineThrottleRpm, m_vehicle->throttleInput * engine.throttleRpmBoost, easing);
    return true;
}

// The volume is returned rather than set, so that callers can replace it before easing. From 600
// to 2600, an engine at 1500 with 100 of throttle boost is halfway.
float VehicleAudioQen::followRpm(const RpmLoop& loop) {
    const float ratio = inverseLerp(loop.idleRpm, loop.maxRpm, m_engineRpm + m_engineThrottleRpm);
    playLoop(loop.audioSource, lerp(loop.idlePitch, loop.maxPitch, ratio));
    return lerp(loop.idleVolume, loop.maxVolume, ratio) + std::abs(m_vehicle->throttleInput) * loop.throttleVolumeBoost;
}

void VehicleAudioQen::playEngine() {
    if (!engine.audioSource) return;
    // The clip is chosen before followRpm, whose playLoop starts the source if it is not playing.
    if (engine.useManyRMPSounds) {
        switchClip(*engine.audioSource, m_engineRpm,
                   {{3000, engine.rpm6},
                    {2500, engine.rpm5},
                    {1800, engine.rpm4},
                    {1500, engine.rpm3},
                    {800, engine.rpm2},
                    {0, engine.rpm1}});
    }
    float volume = followRpm(engine);
    if (engine.tocarSoQdPisa) volume = lerp(engine.idleVolume, engine.maxVolume, std::abs(m_vehicle->throttleInput));
    easeVolume(engine.audioSource, volume, engine.volumeChangeRateUp, engine.volumeChangeRateDown);
}

void VehicleAudioQen::playRetarder() {
    float volume = followRpm(retarder);
    if (retarder.tocarSoQdFreia) volume = std::abs(m_vehicle->brakeInput);
    // Comes last to overrule both volumes, and fades the loop rather than stopping it. A minimum
    // of 1 silences standing and reverse.
    if (m_gear < retarder.minGearToPlay) volume = 0;
    easeVolume(retarder.audioSource, volume, retarder.volumeChangeRateUp, retarder.volumeChangeRateDown);
}

void VehicleAudioQen::playTurbo() {
    const EngineExtras& extras = engineExtras;
    // Needs revs and throttle together: halfway up the range at half throttle gives 0.25. Negative
    // throttle counts as none.
    const float boost =
        inverseLerp(extras.turboMinRpm, extras.turboMaxRpm, m_engineRpm) * clamp01(m_vehicle->throttleInput);
    m_turboRatio = lerp(m_turboRatio, boost, turboRatioChangeRate * Time::delta());
    playLoop(extras.turboAudioSource, m_turboRatio, {extras.turboMinPitch, extras.turboMaxPitch},
             {0, extras.turboMaxVolume});
}

void VehicleAudioQen::playTransmission() {
    const EngineExtras& extras = engineExtras;
    if (!extras.transmissionAudioSource) return;
    if (extras.useManyTransmissionSounds) {
        switchClip(*extras.transmissionAudioSource, m_engineRpm,
                   {{2500, extras.transmission3}, {1500, extras.transmission2}, {0, extras.transmission1}});
    }
    // Based on wheel speed before gearing, so the whine does not drop at a shift. Wheels at 200
    // with a ratio of 10 give 2000; against 2500 * 4 * 0.5 = 5000 that is 0.4.
    const float ratio = ratioOf(std::abs(m_wheelsRpm * engine.wheelsToEngineRatio),
                                engine.maxRpm * float(engine.gears) * extras.transmissionMaxRatio);
    playLoop(extras.transmissionAudioSource, ratio, {extras.transmissionMinPitch, extras.transmissionMaxPitch},
             {extras.transmissionMinVolume, extras.transmissionMaxVolume});
}

} // namespace vantor
