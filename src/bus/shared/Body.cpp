// Links to the rest of the bus, its mass, its power switch and its parking brake.
#include "bus/BusController.h"

#include "bus/doors/QENCtrlPortasPeds.h"
#include "controls/QenMobileControls.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "passengers/VozesPassageiros.h"
#include "platform/files/Log.h"
#include "platform/physics/Joint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"

namespace vantor {

// Must run before the first AlteraMassaBusao call: the mass read here is the empty weight which
// that method goes back to.
void BusController::linkBody() {
    scritptPortas = object().get<QENCtrlPortasPeds>();
    if (corpoRigido) {
        massaPadraoDoBusao = corpoRigido->mass();
    } else {
        Log::error("FAVOR CONFIGURAR O CORPORIGIDO NO SCRIPT QenControlesBus!");
    }
    // A joint linked beforehand is kept; otherwise the one on the bus's own object is taken, if it
    // has one.
    if (!jointArticulado1) jointArticulado1 = object().get<ConfigurableJoint>();
    temAnjoDaGuarda = QenPrefs::isOn("travaDasPortas", true);
    cameraAtual = Camera::main();
}

void BusController::createReflectionProbe() {
    refProbe = instantiateUnder(Resources::load<Template>("refProbeReflexosBus"), object());
}

void BusController::findVoices() {
    scriptVoz = findComponent<VozesPassageiros>();
    temScriptVoz = bool(scriptVoz);
}

// Adds kg to the current mass, so a negative value takes weight off. With nobody aboard it ignores
// kg and restores the stored mass, so rounding errors cannot pile up. The passenger count must
// therefore be updated before the call.
void BusController::AlteraMassaBusao(float kg) {
    if (!corpoRigido) return;
    corpoRigido->setMass(qtdePassageirosNoBusao < 1 ? massaPadraoDoBusao : corpoRigido->mass() + kg);
}

// Starts the bus either running in D with the parking brake off, or switched off in N with it on.
// The flags are set before LigaDesligaOnibus, the same order as when the player uses the switch.
void BusController::startClassicPower() {
    if (scriptMobileControls) scriptMobileControls->DesativaBotoesLigaDesligaMotor();
    const bool running = QENCONTROL::iniciarComBusLigadoEngatado;
    NDR = running ? kGearD : kGearN;
    onibusLigado = running;
    motorLigado = running;
    freioDeMaoAtivado = !running;
    if (running) LigaDesligaOnibus();
}

void BusController::ClicouLigaDesligaOnibus() {
    onibusLigado = !onibusLigado;
    // Only on a bus that is not modular does the engine follow the power switch directly.
    if (!isModular()) motorLigado = onibusLigado;
    LigaDesligaOnibus();
}

void BusController::LigaDesligaMotorClassico() {
    // Takes onibusLigado as the new state, so it must be called after the flag has flipped.
    if (!isModular()) TocaSom(onibusLigado ? ASsomLigandoMotor : ASsomDesligandoMotor);
}

void BusController::ClicouFreioDeMao() {
    freioDeMaoAtivado = !freioDeMaoAtivado;
    TocaSom(freioDeMaoAtivado ? ASsomFreioDeMaoLigando : ASsomFreioDeMaoDesLigando);
    light(texPaiFreioMaoLuz, freioDeMaoAtivado);
}

void BusController::selectClassicGear(int gear) {
    // Without power the gear stays as it was and no click is heard.
    if (!onibusLigado) return;
    NDR = gear;
    TocaSom(ASsomLigaBotaoDeMarcha);
}

} // namespace vantor
