/*
 * Fills a bus's sound fields with clips and sources from the sound bank. A built-in bus goes
 * through fitBusSounds, which sets the clips, then the layered engine, then the classic rig if
 * there is one. A bus off that rig gets its impacts from addImpactSounds, which shares the impact
 * and scrape settings with the rig so that both sound alike. Every clip comes through bankClip, so
 * a name missing from the bank throws and leaves the fitting half done.
 */
#include "content/sounds/BusSoundSet.h"

#include "bus/QENControlesBus.h"
#include "content/sounds/Clips.h"
#include "content/sounds/EngineClips.h"
#include "sound/ImpactAudio.h"
#include "sound/QenSomMotorManager.h"
#include "sound/VehicleAudioQen.h"

namespace vantor {
namespace {

// Pairs a field with its clip, so that one loop in fitBusClips can fill them all. A further clip
// of this sort needs only a row here.
constexpr std::pair<AudioClipPtr BusSounds::*, const char*> kClips[] = {
    {&BusSounds::somBuzina, "bus/horn"},
    {&BusSounds::somDeRe, "bus/reverse_beeper"},
    {&BusSounds::somDasSetas, "bus/blinker_tick"},
    {&BusSounds::somBeepGenerico, "bus/beep"},
    {&BusSounds::somLigaBotaoDeMarcha, "bus/gear_button"},
    {&BusSounds::somBotoesFaroisESetas, "bus/stalk"},
    {&BusSounds::somLigaBotaoGenerico, "bus/button_on"},
    {&BusSounds::somDesligaBotaoGenerico, "bus/button_off"},
    {&BusSounds::somLigandoEletrica, "bus/power_on"},
    {&BusSounds::somDesligandoEletrica, "bus/power_off"},
    {&BusSounds::somFreioDeMaoLigando, "bus/parking_brake_on"},
    {&BusSounds::somFreioDeMaoDesLigando, "bus/parking_brake_off"},
    {&BusSounds::somFreioPisada, "bus/brake_release1"},
    {&BusSounds::somFreioRaspando, "bus/brake_squeal"},
    {&BusSounds::somPorta1Abre, "bus/door1_open"},
    {&BusSounds::somPorta2Abre, "bus/door2_open"},
    {&BusSounds::somPorta3Abre, "bus/door3_open"},
    {&BusSounds::somPorta1Fecha, "bus/door1_close"},
    {&BusSounds::somPorta2Fecha, "bus/door2_close"},
    {&BusSounds::somPorta3Fecha, "bus/door3_close"},
    {&BusSounds::somValidador, "bus/validator"},
    {&BusSounds::somCampainha, "bus/bell"},
    {&BusSounds::somBarulhosCarroceria1, "bus/body_rattle"},
    {&BusSounds::somPassageirosConversando, "bus/chatter"},
    {&BusSounds::somArCondicionado1, "bus/air_conditioning_slow"},
    {&BusSounds::somArCondicionado2, "bus/air_conditioning_fast"},
};

// The left doors take a source each, not just a clip, so they cannot join the table above.
constexpr std::pair<Ref<AudioSource> BusSounds::*, const char*> kLeftDoors[] = {
    {&BusSounds::ASsomPortaEsquerda1Abre, "bus/left_door1_open"},
    {&BusSounds::ASsomPortaEsquerda2Abre, "bus/left_door2_open"},
    {&BusSounds::ASsomPortaEsquerda3Abre, "bus/left_door3_open"},
    {&BusSounds::ASsomPortaEsquerda1Fecha, "bus/left_door1_close"},
    {&BusSounds::ASsomPortaEsquerda2Fecha, "bus/left_door2_close"},
    {&BusSounds::ASsomPortaEsquerda3Fecha, "bus/left_door3_close"},
};
constexpr float kDoorVolume = 0.5f;

/// A loop that VehicleAudioQen starts and feeds.
AudioSource& addRigLoop(Object& holder, const std::string& clip) {
    // The volume of 0 keeps the loop silent until the rig feeds it a level.
    AudioSource& source = addSound(holder, clip, 0);
    source.spatialBlend = 0.8f;
    source.minDistance = 12;
    source.priority = 10;
    return source;
}

/// What the bus's knocks and bumps copy. They come from anywhere on a body longer than the chase camera's distance,
/// and are heard from it at the full volume that the engine has there.
AudioSource& addOneShotTemplate(Object& holder) {
    constexpr float kBusAndCameraReach = 30;
    AudioSource& source = addRigLoop(holder, "vehicle/bump");
    // Replaces the 12 metres that addRigLoop set. The blend, the priority and the zero volume
    // stay.
    source.minDistance = kBusAndCameraReach;
    return source;
}

// One loop stands for the whole engine here, where addBusEngineSound crossfades several. Its pitch
// alone tells the speed.
void fitSimulatedEngine(VehicleAudioQen& audio, Object& holder, const BusSoundPlan& plan) {
    auto& engine = audio.engine;
    engine.audioSource = addRigLoop(holder, "engine/" + plan.engine + "/" + kEngineWhole.name);
    engine.idleRpm = 650;
    engine.maxRpm = plan.rpmGaugeTop;
    // Dividing by the speed at which the loop was baked makes it fire at the true rate: 650 / 1400
    // is a pitch of 0.46 at idle, and a gauge top of 3200 gives 2.29.
    engine.idlePitch = engine.idleRpm / kEngineWhole.rpm;
    engine.maxPitch = engine.maxRpm / kEngineWhole.rpm;
    engine.throttleRpmBoost = 120;
    engine.throttleVolumeBoost = 0.25f;
    // On wheels a metre high the shifts come at about 24, 39, 54, 70 and 85 km/h.
    engine.gears = 6;
    engine.wheelsToEngineRatio = 13.5f;
    // Must stay below the speed to which a shift up drops the engine, or the gears would hunt up
    // and down.
    engine.gearDownRpm = 1250;
    engine.gearUpRpm = 2350;

    auto& retarder = audio.retarder;
    retarder.audioSource = addRigLoop(holder, "vehicle/retarder");
    retarder.tocarSoQdFreia = true;
    // Copies the engine's limit, so the engine has to be fitted first.
    retarder.maxRpm = engine.maxRpm;
    retarder.idlePitch = 0.4f;
    retarder.maxPitch = 2;

    auto& extras = audio.engineExtras;
    // The turbo, retarder and low gear clips are those of the layered engine, here with plain
    // ranges in place of curves.
    extras.turboAudioSource = addRigLoop(holder, "vehicle/turbo");
    extras.turboMinRpm = 1000;
    extras.turboMaxRpm = 2300;
    extras.turboMinPitch = 0.5f;
    extras.turboMaxPitch = 1.2f;
    extras.turboMaxVolume = 0.1f;
    extras.transmissionAudioSource = addRigLoop(holder, "vehicle/low_gear");
    extras.transmissionMaxRatio = 0.4f;
    extras.transmissionMaxPitch = 1.6f;
    extras.transmissionMinVolume = 0;
    extras.transmissionMaxVolume = 0.06f;
}

void fitRunningGear(VehicleAudioQen& audio, Object& holder) {
    audio.wheels.skidAudioSource = addRigLoop(holder, "vehicle/skid");
    audio.wheels.offroadAudioSource = addRigLoop(holder, "vehicle/offroad");
    audio.wheels.offroadMinPitch = 0.6f;
    audio.wheels.offroadMaxPitch = 1.5f;
    audio.wheels.bumpAudioClip = bankClip("vehicle/bump");
    // Braking alone shifts more weight in one step than the defaults, which suit a car, call a bump.
    audio.wheels.bumpMinForceDelta = 8000;
    audio.wheels.bumpMaxForceDelta = 40000;

    // These two calls are the part shared with addImpactSounds. A change to either reaches buses
    // on and off the rig.
    fitImpactSounds(audio.impacts);

    fitScrapeSounds(audio.drags, holder);

    audio.wind.windAudioSource = addRigLoop(holder, "vehicle/wind");
    audio.wind.maxVolume = 0.2f;

    audio.audioClipTemplate = addOneShotTemplate(holder);
}

} // namespace

// The order counts only for the rig: it must be on the bus's object before this call, because one
// added later is not fitted.
void fitBusSounds(QENControlesBus& bus, const BusSoundPlan& plan) {
    fitBusClips(bus, plan);
    bus.scriptSomMotorManager = addBusEngineSound(bus.object(), plan);
    bus.usarSomMotorManager = true;
    if (const auto classic = bus.object().get<VehicleAudioQen>()) fitClassicRigSounds(*classic, plan);
}

// Not meant for a bus with the classic rig, which gets the same clips and loops through
// fitRunningGear.
void addImpactSounds(Object& root) {
    auto& audio = root.add<ImpactAudio>();
    Object& holder = root.addChild("Impact sounds");
    audio.audioClipTemplate = addOneShotTemplate(holder);
    fitImpactSounds(audio.impacts);
    fitScrapeSounds(audio.drags, holder);
}

void fitImpactSounds(VehicleAudioSettings::Impacts& impacts) {
    impacts.hardImpactAudioClip = bankClip("vehicle/hard_impact");
    impacts.softImpactAudioClip = bankClip("vehicle/soft_impact");
    impacts.minSpeed = 0.4f;
    impacts.maxSpeed = 5;
    impacts.minPitch = 0.8f;
    impacts.maxPitch = 1;
    impacts.randomPitch = 0.1f;
    impacts.minVolume = 0.35f;
}

void fitScrapeSounds(VehicleAudioSettings::Drags& drags, Object& holder) {
    drags.hardDragAudioSource = addRigLoop(holder, "vehicle/hard_drag");
    drags.softDragAudioSource = addRigLoop(holder, "vehicle/soft_drag");
    drags.scratchAudioClip = bankClip("vehicle/scratch");
    drags.maxPitch = 1.2f;
}

// Reads the number of left doors from the bus, so that must be set before the call.
void fitBusClips(BusController& bus, const BusSoundPlan& plan) {
    for (const auto& [field, name] : kClips) bus.*field = bankClip(name);
    // The engine's name is a folder of the bank, which must hold "start" and "stop" beside the
    // loops.
    bus.somLigandoMotor = bankClip("engine/" + plan.engine + "/start");
    bus.somDesligandoMotor = bankClip("engine/" + plan.engine + "/stop");
    bus.somCatraca = {bankClip("bus/turnstile")};
    // Loads "bus/brake_release1" to 3. The table has already put the first of them in the
    // single-clip field, and the flag below goes with the list.
    bus.multiSomFreioPisada = airBrakeClips();
    bus.usarMultiSomFreoPisada = true;

    Object& holder = bus.object().addChild("SonsDasPortas");
    // Made before the return below, since a bus without left doors needs the warning too.
    bus.ASsomPortaAberta = addSound(holder, "bus/door_warning");
    // With no left doors their six source fields are left as they were.
    if (bus.qtdePortasEsquerdas == 0) return;
    // A single left door is enough to make all six sources, those of the second and third doors
    // included.
    for (const auto& [field, name] : kLeftDoors) bus.*field = addSound(holder, name, kDoorVolume);
}

// The loops go under a holder of their own, on the object that carries the rig.
void fitClassicRigSounds(VehicleAudioQen& audio, const BusSoundPlan& plan) {
    Object& holder = audio.object().addChild("SonsDoClassico");
    fitSimulatedEngine(audio, holder, plan);
    fitRunningGear(audio, holder);
}

std::vector<AudioClipPtr> conductorClips() { return numberedClips("bus/conductor", 3); }

} // namespace vantor
