// What the driver's light switches do.
#include "bus/BusController.h"

#include "controls/QenInputConstants.h"
#include "platform/input/Input.h"

namespace vantor {

bool BusController::runFirstReleased(std::span<const Command> commands) {
    for (const Command& command : commands) {
        if (!Input::released(command.action)) continue;
        command.run();
        return true;
    }
    return false;
}

void BusController::processClassicGearActions() {
    if (isModular()) return;
    const Command commands[] = {{QenInputConstants::strAutomaticNeutral, [this] { ClicouMarchaN(); }},
                                {QenInputConstants::strAutomaticDrive, [this] { ClicouMarchaD(); }},
                                {QenInputConstants::strAutomaticReverse, [this] { ClicouMarchaR(); }}};
    runFirstReleased(commands);
}

void BusController::ClicouFarolBaixo() {
    farolBaixoAceso = onibusLigado && !farolBaixoAceso;
    TocaSom(ASsomBotoesFaroisESetas);
    LigaDesligaFarolBaixo();
}

void BusController::ClicouFarolAlto() {
    farolAltoAceso = onibusLigado && !farolAltoAceso;
    TocaSom(ASsomBotoesFaroisESetas);
    LigaDesligaFarolAlto();
}

void BusController::toggleInteriorLight(int number) {
    bool& on = *interiorLightSwitch(number);
    on = onibusLigado && !on;
    if (onibusLigado) playInteriorLightSound(on);
    LigaDesligaLuzInterna(number);
}

void BusController::toggleBlinker(bool& blinker) {
    const bool on = !blinker;
    if (on) DesligaTodasAsSetas();
    blinker = on;
    TocaSom(ASsomBotoesFaroisESetas);
}

void BusController::ClicouSetaEsquerda() {
    if (!onibusLigado) return;
    toggleBlinker(setaEsquerdaAtivada);
    LigaDesligaSetaEsquerda();
}

void BusController::ClicouSetaDireita() {
    if (!onibusLigado) return;
    toggleBlinker(setaDireitaAtivada);
    LigaDesligaSetaDireita();
}

void BusController::ClicouPiscaAlerta() {
    if (!onibusLigado) return;
    piscaAlertaAtivado = !piscaAlertaAtivado;
    playSwitchSound(piscaAlertaAtivado);
    TocaSom(ASsomBotoesFaroisESetas);
    LigaDesligaPisca();
}

void BusController::clearLightSwitches() {
    DesligaTodasAsSetas();
    limpadoresAtivados = false;
    luzInterna1Ativada = false;
    luzInterna2Ativada = false;
    luzInterna3Ativada = false;
    farolAltoAceso = false;
    farolBaixoAceso = false;
}

} // namespace vantor
