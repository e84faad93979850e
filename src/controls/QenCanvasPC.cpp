/*
 * Shows the desktop menu bar while Alt is held, passes its clicks on to QenMobileControls and
 * keeps the wheel script in step with the chosen control scheme. A frame handles the console key
 * first, then the bar's visibility, then the scheme and the bus. Two input scripts compete for the
 * bus, the modular one and the device one, and switching one on here goes with switching the other
 * off. The scheme, the volume and consoleAtivo are static, so other classes can change them
 * between frames and onFrame picks that up.
 */
#include "controls/QenCanvasPC.h"

#include "controls/QenMobileControls.h"
#include "controls/Visibility.h"
#include "controls/bridges/ModularInputQen.h"
#include "core/QENCONTROL.h"
#include "platform/files/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/modular/ModularDeviceInput.h"

namespace vantor {

void QenCanvasPC::onCreate() {
    scriptQenMobileCtrl = findComponent<QenMobileControls>();
    if (!scriptQenMobileCtrl) Log::error("CanvasPC nao achou o QenMobileControls na cena!!!");
    closeMenus();
}

void QenCanvasPC::onFrame() {
    if (Input::released(Key::Pause)) clicouConsole();
    const bool altHeld = QENCONTROL::apertandoAlt;
    // Tested before the bar is hidden, so the frame in which Alt is let go closes the menus and
    // the next Alt press starts with none open.
    if (isShown(canvasPCGeral) && !altHeld) closeMenus();
    setActive(canvasPCGeral, altHeld);
    // ClicouPausaDespausa closes the console by clearing the flag alone; this line is what then
    // hides the object.
    if (!consoleAtivo) setActive(objConsole, false);
    if (altHeld && sliderVolume) sliderVolume->setValue(QenMobileControls::volumeConfigurado);
    followSchemeAndBus();
}

void QenCanvasPC::onDestroy() {
    consoleAtivo = false; // Or the next trip would ignore its driver, with no console to be seen.
}

void QenCanvasPC::followSchemeAndBus() {
    const Ref<Object> bus = scriptQenMobileCtrl ? scriptQenMobileCtrl->busaoJogador : nullptr;
    if (bus && bus != knownBus_) {
        // Set before the hand-over, so a bus gets one attempt; if that fails, the check below
        // settles it instead of a retry every frame.
        knownBus_ = bus;
        AtivaControleVolanteNoStartup();
    }
    const bool deviceDrives = scriptControleVolante && scriptControleVolante->enabled();
    // Device script and vendor scheme must be both on or both off. With a Logitech scheme and the
    // device off, false differs from true: the modular script takes over, the scheme becomes
    // volanteGenerico, and the next frame compares false with false and stops here.
    if (!bus || deviceDrives == usesVendorWheel()) return;
    // Either the canvas's own buttons chose another scheme, or there is no wheel: then the named axes serve, since
    // the two vendor schemes write no input themselves.
    TentaDesativarScriptVolanteEAtivarTecladoModular();
    // Changes the live scheme only; tipoControleIdSalvo, which SalvaControles stores, is not
    // written here.
    if (usesVendorWheel()) QenMobileControls::tipoControleEscolhido = tdsControles::volanteGenerico;
}

bool QenCanvasPC::usesVendorWheel() {
    const tdsControles scheme = QenMobileControls::tipoControleEscolhido;
    return scheme == tdsControles::volanteLogitech || scheme == tdsControles::volanteThrustmaster;
}

void QenCanvasPC::AtivaControleVolanteNoStartup() {
    if (!usesVendorWheel()) return;
    const bool isLogitech = QenMobileControls::tipoControleEscolhido == tdsControles::volanteLogitech;
    clicouBotaoControleVolante(isLogitech ? kLogitech : kThrustmaster);
}

void QenCanvasPC::closeMenus(const Ref<Object>& keep) {
    for (const auto& menu : tdsMenusAbertos)
        if (menu != keep) setActive(menu, false);
}

void QenCanvasPC::forward(void (QenMobileControls::*operation)()) {
    // The unary * binds tighter than .*, so the link is dereferenced first; the call binds tighter
    // still, hence the outer parentheses.
    if (scriptQenMobileCtrl) (*scriptQenMobileCtrl.*operation)();
    closeMenus();
}

void QenCanvasPC::clicouConsole() {
    consoleAtivo = !consoleAtivo;
    setActive(objConsole, consoleAtivo);
}

void QenCanvasPC::sliderVolumeAlterou() {
    // The shared value must be written first, since AtualizaVolume reads it back for the sound and
    // its own slider.
    if (sliderVolume) QenMobileControls::volumeConfigurado = sliderVolume->value();
    if (scriptQenMobileCtrl) scriptQenMobileCtrl->AtualizaVolume();
}

void QenCanvasPC::clicouBotaoRelatorio() {
    if (scriptQenMobileCtrl) scriptQenMobileCtrl->MostrarRelatorioFinalDaViagem();
}

void QenCanvasPC::clicouBotaoControles() {
    // Sparing this menu lets flip see its real state; closed here first, it would be reopened by
    // the click meant to close it.
    closeMenus(menuControles);
    flip(menuControles);
}

void QenCanvasPC::clicouBotaoAjustesBusao() {
    closeMenus(menuAjustesBusao);
    flip(menuAjustesBusao);
}

void QenCanvasPC::clicouBotaoControleTeclado() {
    chooseScheme(ControlId::kKeyboard);
    closeMenus();
}

void QenCanvasPC::clicouBotaoControleMouse() {
    chooseScheme(ControlId::kMouse);
    closeMenus();
}

void QenCanvasPC::clicouBotaoControleTecladoNumerico() {
    // Ids are not enum values here: kKeypad is 6, while tdsControles::tecladoNumerico counts as 5
    // and 6 is the mouse.
    chooseScheme(ControlId::kKeypad);
    closeMenus();
}

void QenCanvasPC::clicouBotaoControleMouseTeclado() {
    chooseScheme(ControlId::kMouseAndKeyboard);
    closeMenus();
}

void QenCanvasPC::clicouBotaoControleVolante(int tipoVolante) {
    if (tipoVolante == kGenericWheel) return chooseScheme(ControlId::kGenericWheel);
    findInputs();
    if (scriptControleVolante && scriptQenMobileCtrl) {
        enable(scriptControleModularQenTeclado, false);
        scriptControleVolante->setEnabled(true);
        scriptControleVolante->deviceModel = tipoVolante;
        // WheelKind runs in the order of the ids, so kLogitech gives 8 + 0 = 8 and kThrustmaster 8
        // + 1 = 9. Reordering either list breaks this sum.
        scriptQenMobileCtrl->EscolhaControlesAlterou(ControlId::kLogitechWheel + tipoVolante);
        Object& bus = scriptControleVolante->object();
        // The supervisor is added once per object, however often the wheel is chosen again.
        if (!bus.get<DeviceInputSupervisor>()) bus.add<DeviceInputSupervisor>();
    }
    // Reads the state back instead of assuming success: without a device script, or with one that
    // is not enabled, the bus would be left with no active input script.
    if (!scriptControleVolante || !scriptControleVolante->enabled()) TentaDesativarScriptVolanteEAtivarTecladoModular();
    closeMenus();
}

void QenCanvasPC::chooseScheme(int controlId) {
    // The device goes off along with the change of scheme, so followSchemeAndBus finds the two in
    // agreement. Callers pass non-vendor ids only.
    TentaDesativarScriptVolanteEAtivarTecladoModular();
    if (scriptQenMobileCtrl) scriptQenMobileCtrl->EscolhaControlesAlterou(controlId);
}

void QenCanvasPC::findInputs() {
    // Searches only while the link is empty, so a call made before the component exists is made
    // good by a later one.
    if (!scriptControleModularQenTeclado) scriptControleModularQenTeclado = findComponent<ModularInputQen>();
    if (!scriptControleVolante) scriptControleVolante = findComponent<ModularDeviceInput>();
}

void QenCanvasPC::TentaDesativarScriptVolanteEAtivarTecladoModular() {
    findInputs();
    enable(scriptControleVolante, false);
    enable(scriptControleModularQenTeclado, true);
}

void QenCanvasPC::clicouBotaoControleSensibilidade() { forward(&QenMobileControls::AtivaDesativaDropdownControles); }

void QenCanvasPC::clicouTempoEClima() { forward(&QenMobileControls::MostraOcultaControlesCeuDinamico); }

void QenCanvasPC::clicouSalvarJogo() { forward(&QenMobileControls::ClicouSaveGame); }

void QenCanvasPC::clicouCarregarJogo() { forward(&QenMobileControls::BotaoCarregarSaves); }

void QenCanvasPC::clicouLetreiro() { forward(&QenMobileControls::CliqueBotaoExtras); }

void QenCanvasPC::clicouBancoMotorista() { forward(&QenMobileControls::CliqueBotaoAjusteBancoMotorista); }

void QenCanvasPC::clicouSair() { forward(&QenMobileControls::BotaoSair); }

void QenCanvasPC::clicouHome() {
    closeMenus();
    Scenes::load(0);
}

} // namespace vantor
