// Reads the driving state back from the vehicle package, and works out distance and complaints from it.
#include "bus/BusController.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "sound/VehicleAudioQen.h"

namespace vantor {

namespace {

constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kModularMaxRpm = 4000;
constexpr float kDeepBraking = 0.5f;
constexpr float kPatienceSeconds = 15;
constexpr float kSlowTickSeconds = 0.5f;

} // namespace

// Returns true only when the engine's working flag differs from the last call, which is also when
// the start or stop sound is played. The other readings are refreshed either way.
bool BusController::readModularState() {
    const DataBus& data = baseModular->data;
    const DataBus::Items& state = data[Channel::Vehicle];
    // The vehicle state holds scaled numbers; converting to float before dividing keeps the
    // fraction. The absolute value makes reversing count as speed too.
    speedAbsoluta = std::abs(float(state[VehicleData::Speed]) / DataBus::kStateScale);
    speedkmh = speedAbsoluta * kKmhPerMetrePerSecond;
    busMaxRPM = kModularMaxRpm;
    busRPM = float(state[VehicleData::EngineRpm]) / DataBus::kStateScale;
    busSteer = data.analogue(InputData::Steer);
    busAcelerador = data.analogue(InputData::Throttle);
    busFreio = data.analogue(InputData::Brake);
    busFreioDeMao = data.analogue(InputData::Handbrake);
    busMarchaManual = data.get(Channel::Input, InputData::ManualGear);
    busMarchaAutomatica = data.get(Channel::Input, InputData::AutomaticGear);

    // The old state has to be saved before the next line overwrites it, or no change could be
    // seen.
    motorTavaLigado = motorLigado;
    motorLigado = state[VehicleData::EngineWorking] == 1;
    if (motorLigado == motorTavaLigado) return false;
    TocaSom(motorLigado ? ASsomLigandoMotor : ASsomDesligandoMotor);
    return true;
}

// If the body, the audio script or the vehicle script is missing, every reading keeps its previous
// value.
void BusController::readClassicState() {
    if (!corpoRigido || !scriptAudio || !scriptDirigivel) return;
    speedAbsoluta = length(corpoRigido->velocity());
    speedkmh = speedAbsoluta * kKmhPerMetrePerSecond;
    busRPM = scriptAudio->simulatedEngineRpm();
    busMaxRPM = scriptAudio->engine.maxRpm;
    busSteer = scriptDirigivel->steerInput;
    busAcelerador = std::abs(scriptDirigivel->throttleInput); // Negative in reverse.
    busFreio = scriptDirigivel->brakeInput;
    busFreioDeMao = scriptDirigivel->handbrakeInput;
    busMarchaAutomatica = scriptAudio->simulatedGear();
    busMarchaManual = busMarchaAutomatica;
}

void BusController::onPhysicsStep() {
    constexpr float kClassicStandstill = 0.01f;
    // The modular bus must read exactly 0 to count as standing, while the classic one, measured
    // from the physics body, may still creep at up to 0.01 m/s.
    tahParado = speedAbsoluta <= (isModular() ? 0 : kClassicStandstill);
}

void BusController::trackBrakePedal() {
    if (busFreio > 0 && busAcelerador <= 0) {
        tavaFreiando = true;
        // Stays set while the pedal eases off: braking at 0.7, then 0.3, then 0 still counts as
        // deep when the pedal is let go.
        if (busFreio > kDeepBraking) tavaFreiandoFundo = true;
        return;
    }
    // The release sound needs the brake at exactly 0. If the throttle is pressed while some brake
    // remains, the flags are cleared without a sound.
    if (busFreio == 0 && tavaFreiandoFundo) TocaFreioPisada();
    tavaFreiando = false;
    tavaFreiandoFundo = false;
}

void BusController::updateComplaints(const ComplaintLimits& limits) {
    constexpr float kHardBraking = 0.95f;
    constexpr float kHardBrakingFromKmh = 20;
    constexpr float kHardBrakingSeconds = 1.5f;
    if (!temScriptVoz) return;
    updateTooSlow(limits);
    tahMuitoRapido = limits.mayFindFast && speedkmh >= limits.fastFrom;
    if (busFreio >= kHardBraking && speedkmh >= kHardBrakingFromKmh) {
        // An active handbrake adds a whole second per call on top of the frame time, so the 1.5
        // second limit is passed on the second call in a row.
        contadorFreioBrusco += Time::delta() + (freioDeMaoAtivado ? 1.0f : 0.0f);
    } else {
        contadorFreioBrusco = 0;
    }
    tahFreiandoBruscamente = contadorFreioBrusco >= kHardBrakingSeconds;
}

// Both ends of the slow band count as slow. Leaving it clears the timer and both results, so the
// patience time starts from nothing on the next entry.
void BusController::updateTooSlow(const ComplaintLimits& limits) {
    veSeTahDevagar = speedkmh >= limits.slowFrom && speedkmh <= limits.slowTo;
    if (!veSeTahDevagar) {
        contadorTahDevagar = 0;
        tahDevagar = false;
        temCarroOuSemaforoAFrente = false;
        return;
    }
    contadorTahDevagar += Time::delta();
    if (contadorTahDevagar <= kPatienceSeconds) return;
    temCarroOuSemaforoAFrente = somethingHoldsUsUp();
    tahDevagar = !temCarroOuSemaforoAFrente && limits.mayFindSlow;
    // With a clear road but no complaint allowed, the wait starts over. When something is ahead
    // the timer is kept, so a complaint can follow as soon as the road clears.
    if (!temCarroOuSemaforoAFrente && !limits.mayFindSlow) contadorTahDevagar = 0;
}

bool BusController::somethingHoldsUsUp() const {
    constexpr float kLookAhead = 30;
    constexpr float kBumperHeight = 0.8f; // The bus's origin is on the road, from where a ray passes under cars.
    const Ray forwardRay{object().position() + object().up() * kBumperHeight, object().forward()};
    for (const RayHit& hitFrente : Physics::raycastAll(forwardRay, kLookAhead)) {
        const Object& ahead = hitFrente.collider->object();
        // The bus's own colliders are skipped, and the first other hit in the list decides alone:
        // an untagged object there answers false even if a tagged one comes later.
        if (!ahead.isUnder(object())) return ahead.hasTag("AIBus") || ahead.hasTag("QENForceAIStop");
    }
    return false;
}

// Taking off the origin offset keeps a shift of the scene's origin from being counted as distance.
// Calling this alone after the bus has been moved leaves that jump out of the totals.
void BusController::AcertaUltimaPosicao() { ultimaPosicao = object().position() - Scenes::originOffset(); }

void BusController::countDistance() {
    // Copied first, because AcertaUltimaPosicao overwrites the field.
    const Vec3 before = ultimaPosicao;
    AcertaUltimaPosicao();
    const float metres = distance(before, ultimaPosicao);
    distPercorrida += metres;
    distPercorridaTotal += metres;
}

bool BusController::slowTickIsDue() {
    contadorSegundosTicTac += Time::delta();
    if (contadorSegundosTicTac < kSlowTickSeconds) return false;
    // The excess is dropped, not carried over: with frames of 0.3 seconds the tick falls due at
    // 0.6, and counting starts again from 0.
    contadorSegundosTicTac = 0;
    return true;
}

} // namespace vantor
