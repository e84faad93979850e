// What the driver's light switches do.
#include "bus/BusController.h"

#include "controls/QenInputConstants.h"
#include "platform/input/Input.h"

namespace vantor {

using Actions = QenInputConstants;

bool BusController::wasReleased(std::string_view action) { return Input::released(action); }

// The blinkers-off action leads straight to DesligaTodasAsSetas. Unlike the two blinker handlers,
// it works with the bus switched off, plays no button sound and also cancels the hazard lights.
bool BusController::processDrivingActions() {
    return runFirstReleased<BusController>({{Actions::strTurnOnElectric, &BusController::ClicouLigaDesligaOnibus},
                                            {Actions::strHighBeam, &BusController::ClicouFarolAlto},
                                            {Actions::strLowBeam, &BusController::ClicouFarolBaixo},
                                            {Actions::strLeftBlinker, &BusController::ClicouSetaEsquerda},
                                            {Actions::strRightBlinker, &BusController::ClicouSetaDireita},
                                            {Actions::strTurnOffBlinkers, &BusController::DesligaTodasAsSetas}});
}

bool BusController::processStopActions() {
    return runFirstReleased<BusController>({{Actions::strEmergencyLights, &BusController::ClicouPiscaAlerta},
                                            {Actions::strInternalLights1, &BusController::ClicouLuzInterna1},
                                            {Actions::strInternalLights2, &BusController::ClicouLuzInterna2},
                                            {Actions::strInternalLights3, &BusController::ClicouLuzInterna3},
                                            {Actions::strHandbrake, &BusController::ClicouFreioDeMao}});
}

void BusController::processClassicGearActions() {
    // The modular bus takes no part in these three gear actions.
    if (isModular()) return;
    runFirstReleased<BusController>({{Actions::strAutomaticNeutral, &BusController::ClicouMarchaN},
                                     {Actions::strAutomaticDrive, &BusController::ClicouMarchaD},
                                     {Actions::strAutomaticReverse, &BusController::ClicouMarchaR}});
}

void BusController::ClicouFarolBaixo() {
    // Without power the result is false whatever it was before, so a click can put the beam out
    // but not light it. The button still sounds and the lamps are updated.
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
    // The number must be 1, 2 or 3, because the pointer is used without a check for null.
    bool& on = *interiorLightSwitch(number);
    on = onibusLigado && !on;
    // Silent without power, unlike the headlamp buttons.
    if (onibusLigado) playInteriorLightSound(on);
    LigaDesligaLuzInterna(number);
}

void BusController::toggleBlinker(bool& blinker) {
    // Worked out before the reset, because the blinker is a reference to one of the flags
    // DesligaTodasAsSetas clears. With left on and right pressed, all flags are cleared and then
    // right alone is set.
    const bool on = !blinker;
    if (on) DesligaTodasAsSetas();
    blinker = on;
    TocaSom(ASsomBotoesFaroisESetas);
}

void BusController::ClicouSetaEsquerda() {
    if (!onibusLigado) return;
    // The toggle has to come first, since LigaDesligaSetaEsquerda reads the new flag to tell
    // whether the blinker was just switched off.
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
    // Switching on leaves the single blinkers' flags alone, as showBlinkers lets the hazard lights
    // win. Switching off clears them in LigaDesligaPisca.
    piscaAlertaAtivado = !piscaAlertaAtivado;
    playSwitchSound(piscaAlertaAtivado);
    TocaSom(ASsomBotoesFaroisESetas);
    LigaDesligaPisca();
}

// Apart from the blinkers, only the flags are reset here. Headlamps and interior lamps keep their
// look until their own LigaDesliga methods run.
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
