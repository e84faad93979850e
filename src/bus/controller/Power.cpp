// Electric power, the ignition key and the start of a trip.
#include "bus/QENControlesBus.h"

#include "bus/signs/TrocaItinerario.h"
#include "controls/onscreen/BotaoDesligaMotor.h"
#include "controls/onscreen/BotaoLigaMotor.h"
#include "core/QenPrefs.h"
#include "platform/render/Renderer.h"
#include "sound/LoopControl.h"

namespace vantor {

// Brings sounds, lamps and signs in line with onibusLigado, which must already hold its new value.
void QENControlesBus::LigaDesligaOnibus() {
    // Cuts off the opposite sound first, so that switching on and off quickly does not play both
    // together.
    stopSound(onibusLigado ? ASsomDesligandoEletrica : ASsomLigandoEletrica);
    TocaSom(onibusLigado ? ASsomLigandoEletrica : ASsomDesligandoEletrica);
    LigaDesligaMotorClassico();
    if (!onibusLigado) {
        DesligaTodasAsLuzes();
        DesligaArCondicionadoAgora();
    }
    powerSigns();
    // Past this point there is only the cockpit's look; sounds, engine and signs are done for
    // either kind of bus.
    if (terceirizarAnimacoes) return;

    light(texPaiFreioMaoLuz, freioDeMaoAtivado);
    light(texObjetosAcesosBusaoLigado, true);
    lightDashboard();
    showStopRequest();
    AcendeMultiplex(multiTelaParadaSolicitada, paradaSolicitadaAtivada);
    for (const auto& button : selectorButtons()) {
        if (button) ProcessaMaterialIluminado(button->ownMaterial(), true, corBranco, texBotoesCambio);
    }
    setActive(objLuzEletricaLigada, onibusLigado);
    AtualizaChaveIgnicao();
}

void QENControlesBus::powerSigns() {
    if (scriptLetreiro) scriptLetreiro->LigaDesligaLetreiros(onibusLigado);
}

void QENControlesBus::ClicouChaveAKEY() {
    // The click is ignored only while power and engine are both on.
    if (!onibusLigado || !motorLigado) ClicouLigaDesligaOnibus();
}

// Exactly one of the three conditions holds: engine running gives ON2 whatever the power says,
// power alone gives ON1, and neither gives OFF.
void QENControlesBus::AtualizaChaveIgnicao() {
    if (!animarChaveIgnicaoAKEY) return;
    show(chaveAKEYOFF, !motorLigado && !onibusLigado);
    show(chaveAKEYON1, !motorLigado && onibusLigado);
    show(chaveAKEYON2, motorLigado);
}

void QENControlesBus::setInitialPower() {
    if (isModular()) {
        onibusLigado = false;
        motorLigado = false;
        freioDeMaoAtivado = true;
        // A manual bus keeps its NDR value.
        if (!ehCambioManual) NDR = kGearN;
        startRoutine(LigaDesligaModularNoInicio());
    } else {
        startClassicPower();
    }
    powerSigns();
}

// The driver may get there first, so each step only acts if it still has to.
Routine QENControlesBus::LigaDesligaModularNoInicio() {
    constexpr float kPause = 0.3f;
    constexpr float kCrankSeconds = 3;
    const bool ligarBus = QenPrefs::isOn("iniciarLigado", true);
    const bool ativarFreioDeMao = QenPrefs::isOn("freioEstacionamento", true);
    startingByItself = ligarBus;
    co_await seconds(kPause);
    if (ligarBus) {
        const ScopeGuard started([this] { startingByItself = false; });
        if (!onibusLigado) ClicouLigaDesligaOnibus();
        co_await seconds(kPause);
        ClicouMarchaN();
        co_await seconds(kPause);
        // The button flags are shared and not part of this bus, so the guard releases them however
        // the block ends, even if the routine is destroyed during the crank. Otherwise the start
        // button would stay pressed.
        const ScopeGuard letGo([] {
            BotaoLigaMotor::botaoLigaMotorTahApertado = false;
            BotaoDesligaMotor::botaoDesligaMotorTahApertado = false;
        });
        BotaoLigaMotor::botaoLigaMotorTahApertado = true;
        BotaoDesligaMotor::botaoDesligaMotorTahApertado = false;
        co_await seconds(kCrankSeconds);
        powerSigns();
    }
    co_await seconds(1);
    // The brake was put on in setInitialPower, so it is worked here only if the setting asks for
    // it off and the driver has not released it yet.
    if (!ativarFreioDeMao && freioDeMaoAtivado) ClicouFreioDeMao();
}

} // namespace vantor
