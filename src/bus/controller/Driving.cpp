// The bus's frame, and what it meets on the road.
#include "bus/QENControlesBus.h"

#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "passengers/QENBusStop.h"
#include "platform/files/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/modular/ModularVehicle.h"

namespace vantor {

// Input comes first in the bus's frame, then the state read from the vehicle package in use, then
// complaints, camera and sound, and last the lamps and animations. With terceirizarAnimacoes set,
// the frame ends before lamps, climate, distance and animations. The trigger and contact callbacks
// run outside this order and leave flags and counters behind, of which updateComplaints gets the
// two complaint permissions.
void QENControlesBus::onFrame() {
    constexpr float kWalkingPace = 5;
    ProcessaInput();
    readDrivingState();
    trackBrakePedal();
    updateComplaints({kWalkingPace, minSpeedToComplain, maxSpeedToComplain, podeReclamarVelocidadeBaixa,
                      podeReclamarVelocidadeAlta});
    ProcessaCameraInterna();
    ProcessaSom();
    if (terceirizarAnimacoes) return;

    if (slowTickIsDue()) {
        ProcessaLuzesLentas();
        ProcessaAnimacoesLentas();
    }
    ProcessaLuzesRapidas();
    if (temArCondicionado) ProcessaArCondicionado();
    countDistance();
    FazAnimacoes();
}

void QENControlesBus::readDrivingState() {
    if (!isModular()) {
        readClassicState();
        return;
    }
    if (!baseModular) return;
    if (readModularState()) AtualizaChaveIgnicao();
    // The package's brake is also held by the parking brake and the interlock; the lamps want the pedal alone.
    if (QenMobileControls::tipoControleEscolhido != QenMobileControls::tdsControles::volanteLogitech) {
        busFreio = QenMobileControls::inputFreio;
    }
    if (ehCambioManual) return;
    // The package's modes and NDR are numbered differently: mode 4, drive, becomes kGearD, which
    // is 1. A mode outside these three leaves NDR as it was.
    if (busMarchaAutomatica == int(GearMode::Drive)) NDR = kGearD;
    if (busMarchaAutomatica == int(GearMode::Neutral)) NDR = kGearN;
    if (busMarchaAutomatica == int(GearMode::Reverse)) NDR = kGearR;
}

// Called by the half-second timer that onEnable starts, so the trend compares speeds that far
// apart. Going from 10 to 9.5 m/s counts as losing speed, and equal speeds clear both flags. The
// stored speed must be replaced last.
void QENControlesBus::AtualizaEstadoVelocidade() {
    tahPerdendoVelocidade = speedAbsoluta < speedAbsolutaAnterior;
    tahGanhandoVelocidade = speedAbsoluta > speedAbsolutaAnterior;
    speedAbsolutaAnterior = speedAbsoluta;
}

void QENControlesBus::onTriggerEnter(Collider& other) {
    const Object& volume = other.object();
    if (volume.hasTag(QENBusStop::kTag)) {
        // A tagged volume without the component sets the current stop to null, while the side of
        // the next stop keeps its old value.
        pontoQueOBusaoTah = volume.get<QENBusStop>();
        if (pontoQueOBusaoTah) proximoPontoEhEsquerda = pontoQueOBusaoTah->ehEsquerda;
    }
    // Entry and exit look for different tags, so the complaint goes off on entering one kind of
    // volume and returns on leaving the other.
    if (volume.hasTag(strTagVeloAlta)) podeReclamarVelocidadeAlta = false;
}

void QENControlesBus::onTriggerExit(Collider& other) {
    if (other.object().hasTag(strTagVeloAltaSaiu)) podeReclamarVelocidadeAlta = true;
}

void QENControlesBus::onContactEnter(const Contact& contact) {
    if (contact.other && contact.other->object().hasTag("AIBus")) {
        ++reclamacaoBatidaCarros;
        startRoutine(AplicaForcaColisao(contact));
    } else {
        ++reclamacaoBatidaGenerica;
    }
}

// The contact is taken by value because the routine outlives the callback that started it. After
// the next physics step each contact point pushes along its normal: a relative speed of 3 gives
// 300 at each point, so more points mean a harder push.
Routine QENControlesBus::AplicaForcaColisao(Contact contact) {
    constexpr float kNewtonsPerMetrePerSecond = 100;
    co_await physicsStep();
    const auto body = contact.other ? contact.other->object().get<RigidBody>() : nullptr;
    if (!body) co_return;
    for (const ContactPoint& point : contact.points) {
        body->addForceAt(point.normal * length(contact.relativeVelocity) * kNewtonsPerMetrePerSecond, point.point);
    }
}

void QENControlesBus::AplicaMultaVelocidadeAlta(int permitida, int identificada) {
    ++reclamacaoMultasVelocidade;
    Log::error("Multa por velocidade! Permitida: {} - Identificada: {}", permitida, identificada);
    TocaSom(ASsomBeepGenerico);
}

void QENControlesBus::AlteraMassaBusao(float kg) {
    if (temNovaSuspensao) BusController::AlteraMassaBusao(kg);
}

std::vector<Ref<ModularVehicle>> QENControlesBus::modularVehicles() const {
    if (!scriptDirigivelModular) return {};
    // The main vehicle comes first and is required: without it the list is empty, even if the
    // traction vehicle is set. Callers can therefore loop without null checks.
    if (usarScriptDirigivelTracao && scriptDirigivelModularTracao) {
        return {scriptDirigivelModular, scriptDirigivelModularTracao};
    }
    return {scriptDirigivelModular};
}

void QENControlesBus::AjeitaSteeringHelp(bool ehPraCorrigirMais) {
    for (const auto& vehicle : modularVehicles()) {
        vehicle->steeringAid.helpMode =
            QENCONTROL::usarSteeringHelp ? SteeringHelpMode::AssistedSteerAngle : SteeringHelpMode::Disabled;
        vehicle->steeringAid.helpRatio = ehPraCorrigirMais ? 0.7f : 0.4f;
    }
}

bool* QENControlesBus::doorFlag(int door) {
    bool* const flags[] = {&R1open, &R2open, &R3open, &R4open, &L1open, &L2open, &L3open, &L4open};
    // Uses the same numbering as the door buttons, right side first, so 5 gives L2open. An index
    // outside 0 to 7 gives null, which callers must check.
    return door >= 0 && door < int(std::size(flags)) ? flags[door] : nullptr;
}

} // namespace vantor
