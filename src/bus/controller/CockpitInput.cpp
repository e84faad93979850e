// Turns clicks on the cockpit and the named actions into commands.
#include "bus/QENControlesBus.h"

#include "bus/doors/QENCtrlPortasPeds.h"
#include "controls/QenInputConstants.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "core/QENCONTROL.h"
#include "platform/files/Text.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace vantor {

// Each frame the player's input reaches the bus by two routes. A ray cast from the mouse pointer
// gives the name of the part it hits, which is matched against part codes, and the named actions
// are tried in order of priority. Several commands can be reached both ways. Whether clicks count
// is worked out before the early return, so it stays current while game input is blocked.
void QENControlesBus::ProcessaInput() {
    const bool modifierHeld = QENCONTROL::apertandoTeclaModificadoraGeral();
    allowMouseClicks = modifierHeld || MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camBotoesPainel;
    if (!QENCONTROL::allowGameInput || terceirizarAnimacoes) return;
    if (allowMouseClicks && Input::pressed(Key::MouseLeft)) processClick();

    processSwitchActions(modifierHeld);
    processClassicGearActions();
}

/// At most one a frame.
void QENControlesBus::processSwitchActions(bool modifierHeld) {
    using Actions = QenInputConstants;
    using Bus = QENControlesBus;
    const auto wipers = modifierHeld ? &Bus::ClicouLimpadoresRapidos : &Bus::ClicouLimpadores;
    // The chain stops at the first step that reports an action, so the order is the priority:
    // driving, then wipers, then stops. The windows, hatch and parasol below are tried only when
    // none of those ran.
    if (processDrivingActions() || runFirstReleased<Bus>({{Actions::strWipers, wipers}}) || processStopActions())
        return;
    runFirstReleased<Bus>({{Actions::strOpenWindows, &Bus::togglePassengerWindows},
                           {Actions::strOpenDriverWindow, &Bus::ClicouAbrirJanelasAWD},
                           {Actions::strOpenEmergencyExit, &Bus::ClicouAbrirTampoesAEM1},
                           {Actions::strParasol, &Bus::ClicouAbrirParasolASU}});
}

void QENControlesBus::processClick() {
    constexpr float kReach = 100;
    const auto camera = Camera::main();
    if (!camera) return;
    const auto hit =
        Physics::raycast(camera->screenPointToRay(Input::mousePosition()), kReach, layerMaskBotoesClicaveis);
    if (hit) runClickedPart(hit->collider->object().name());
}

void QENControlesBus::runClickedPart(std::string_view name) {
    // The order carries the door's identity: entries 0 to 3 are the right side and 4 to 7 the
    // left. AL3X is entry 6, which becomes toggleDoor(true, 2).
    constexpr const char* kDoorButtons[] = {"AR1X", "AR2X", "AR3X", "AR4X", "AL1X", "AL2X", "AL3X", "AL4X"};
    for (int door = 0; door < int(std::size(kDoorButtons)); ++door) {
        if (!contains(name, kDoorButtons[door])) continue;
        // A matched door button ends the search even when there is no door script to toggle.
        if (scritptPortas) scritptPortas->toggleDoor(door >= 4, door % 4);
        return;
    }

    using Bus = QENControlesBus;
    // Codes are matched as substrings and the first match wins, so one entry serves every state of
    // a part: AKEYXOFF and AKEYXON1 both contain AKEYX. A new code must not be contained in the
    // names of parts that belong to a later entry.
    static const std::pair<const char*, void (Bus::*)()> kParts[] = {
        {"AHBKX", &Bus::ClicouFreioDeMao},
        {"AWBF1", &Bus::ClicouLimpadoresRapidos},
        {"MUWIP2", &Bus::ClicouLimpadoresRapidos},
        {"AWB1X", &Bus::ClicouLimpadores},
        {"MUWIP1", &Bus::ClicouLimpadores},
        {"ABLBX", &Bus::ClicouFarolBaixo},
        {"ABHBX", &Bus::ClicouFarolAlto},
        {"ABL1X", &Bus::ClicouLuzInterna1},
        {"MUL1", &Bus::ClicouLuzInterna1},
        {"ABL2X", &Bus::ClicouLuzInterna2},
        {"MUL2", &Bus::ClicouLuzInterna2},
        {"ABL3X", &Bus::ClicouLuzInterna3},
        {"MUL3", &Bus::ClicouLuzInterna3},
        {"ASUX", &Bus::ClicouAbrirParasolASU},
        {"AWBKX", &Bus::togglePassengerWindows},
        {"AWFRX", &Bus::togglePassengerWindows},
        {"AWDX", &Bus::ClicouAbrirJanelasAWD},
        {"AEM1X", &Bus::ClicouAbrirTampoesAEM1},
        {"AKEYX", &Bus::ClicouChaveAKEY},
        {"AAUDX", &Bus::ClicouMarchaD},
        {"AAUNX", &Bus::ClicouMarchaN},
        {"AAURX", &Bus::ClicouMarchaR},
        {"AIRC1", &Bus::ClicouLigaDesligaArCondicionado},
        {"AIRC5", &Bus::ClicouArCondicionadoTemperaturaDown},
        {"AIRC6", &Bus::ClicouArCondicionadoTemperaturaUp},
        {"AIRC9", &Bus::ClicouArCondicionadoVentilador},
    };
    for (const auto& [code, command] : kParts) {
        if (contains(name, code)) return (this->*command)();
    }
}

void QENControlesBus::togglePassengerWindows() {
    ClicouAbrirJanelasAWBK();
    ClicouAbrirJanelasAWFR();
}

void QENControlesBus::ClicouLimpadores() {
    // This also runs with the power off and then gives false, so the switch on a dead bus clears
    // the wipers silently and doesn't toggle them.
    limpadoresAtivados = onibusLigado && !limpadoresAtivados;
    if (onibusLigado) playSwitchSound(limpadoresAtivados);
}

void QENControlesBus::ClicouLimpadoresRapidos() {
    limpadoresRapidosLigados = onibusLigado && !limpadoresRapidosLigados;
    if (onibusLigado) playPanelSound(limpadoresRapidosLigados);
}

} // namespace vantor
