// The engine sound's feed, the left doors, the turnstile, the bell and the conductor.
#include "bus/QENControlesBus.h"

#include <algorithm>

#include "bus/parts/cobradorFala.h"
#include "core/QENCONTROL.h"
#include "passengers/Passageiros.h"
#include "platform/files/Log.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "sound/QenSomMotorManager.h"

namespace vantor {

namespace {

// Names the timer both when it is started and when it is cancelled; the two must agree.
constexpr std::string_view kConductorTimer = "CobradorAvisaQueDesceuTodoMundo";

} // namespace

// Copies the bus's current readings into the engine sound, if it is in use, and then handles the
// body sounds in either case.
void QENControlesBus::ProcessaSom() {
    if (usarSomMotorManager && scriptSomMotorManager) {
        QenSomMotorManager& engine = *scriptSomMotorManager;
        engine.isEngineOn = motorLigado;
        engine.engineCurrentRPM = busRPM;
        engine.currentSpeed = speedkmh;
        // Below 0.01 the pedal counts as released, though its exact value is still handed over:
        // 0.005 gives false and 0.005.
        engine.gasPedalPressing = busAcelerador >= 0.01f;
        engine.gasPedalValueToSet = busAcelerador;
        engine.engineCurrentGear = float(ehCambioManual ? busMarchaManual : busMarchaAutomatica);
        engine.tahPerdendoVelocidade = tahPerdendoVelocidade;
        engine.tahGanhandoVelocidade = tahGanhandoVelocidade;
    }
    processBodySounds();
}

void QENControlesBus::playPanelSound(bool on) {
    if (temMultiplex) {
        TocaSom(ASsomBeepGenerico);
    } else {
        playSwitchSound(on);
    }
}

// A left door without a sound of its own falls back on the right door of the same number: with
// ASsomPortaEsquerda2Abre empty, opening left door 2 calls TocaSomPorta2Abrindo.
void QENControlesBus::playLeftDoorSound(const Source& wanted, const Source& other, void (BusController::*rightDoor)()) {
    if (wanted) {
        playDoorSound(wanted, other);
    } else {
        (this->*rightDoor)();
    }
}

void QENControlesBus::TocaSomPortaEsquerda1Abrindo() {
    playLeftDoorSound(ASsomPortaEsquerda1Abre, ASsomPortaEsquerda1Fecha, &BusController::TocaSomPorta1Abrindo);
}
void QENControlesBus::TocaSomPortaEsquerda2Abrindo() {
    playLeftDoorSound(ASsomPortaEsquerda2Abre, ASsomPortaEsquerda2Fecha, &BusController::TocaSomPorta2Abrindo);
}
void QENControlesBus::TocaSomPortaEsquerda3Abrindo() {
    playLeftDoorSound(ASsomPortaEsquerda3Abre, ASsomPortaEsquerda3Fecha, &BusController::TocaSomPorta3Abrindo);
}
void QENControlesBus::TocaSomPortaEsquerda1Fechando() {
    playLeftDoorSound(ASsomPortaEsquerda1Fecha, ASsomPortaEsquerda1Abre, &BusController::TocaSomPorta1Fechando);
}
void QENControlesBus::TocaSomPortaEsquerda2Fechando() {
    playLeftDoorSound(ASsomPortaEsquerda2Fecha, ASsomPortaEsquerda2Abre, &BusController::TocaSomPorta2Fechando);
}
void QENControlesBus::TocaSomPortaEsquerda3Fechando() {
    playLeftDoorSound(ASsomPortaEsquerda3Fecha, ASsomPortaEsquerda3Abre, &BusController::TocaSomPorta3Fechando);
}

void QENControlesBus::TocaCatraca() {
    // A passenger who passes while the turnstile still sounds starts nothing new, so the running
    // animation keeps its original stop time.
    if (turnstileIsSounding()) return;
    TocaSom(ASsomCatraca);
    if (!animarCatracaATU1) return;
    // Lets the turnstile move until the timer below calls ParaCatracaATU1.
    podeAnimarCatracaATU1 = true;
    jaResetouCatracaATU1 = false;
    startTimer("ParaCatracaATU1", tempoResetCatracaATU1, [this] { ParaCatracaATU1(); });
}

// A bell that really rang makes the conductor ready to speak again. The old timer is cancelled
// first, so that the check starts afresh; it then repeats until CobradorAvisaQueDesceuTodoMundo
// cancels it.
void QENControlesBus::TocaCampainha() {
    if (!ringBell()) return;
    cobradorJaAvisouQueDesceuTodoMundo = false;
    cancelTimer(kConductorTimer);
    repeatTimer(kConductorTimer, 10, 3, [this] { CobradorAvisaQueDesceuTodoMundo(); });
}

void QENControlesBus::InstanciaCobrador() {
    if (!QENCONTROL::usarCobrador || !temCobrador || !posCobrador) return;
    const auto figure = instantiate(Resources::load<Template>("cobrador"), posCobrador->position(),
                                    posCobrador->rotation(), posCobrador);
    if (!figure) return;
    scriptCobrador = figure->get<cobradorFala>();
    // Only logged, since the conductor's speech checks scriptCobrador before using it.
    if (!scriptCobrador) Log::error("Deu ruim ao associar o script do cobrador!");
}

void QENControlesBus::CobradorAvisaQueDesceuTodoMundo() {
    // With the doors still shut this just returns and leaves the timer running, so the next tick
    // tries again.
    if (!temCobrador || !temPortaAberta || cobradorJaAvisouQueDesceuTodoMundo) return;
    // One passenger who still has vaiDescer set is enough to keep the conductor waiting.
    if (std::ranges::any_of(findComponents<Passageiros>(), [](const auto& person) { return person->vaiDescer; }))
        return;
    cancelTimer(kConductorTimer);
    if (scriptCobrador) scriptCobrador->tocaSomCobrador();
    // Set even without a conductor script, so the announcement counts as made until the bell rings
    // again.
    cobradorJaAvisouQueDesceuTodoMundo = true;
}

} // namespace vantor
