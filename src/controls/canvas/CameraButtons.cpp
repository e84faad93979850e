/*
 * Passes the camera and seat buttons on to the bus controller and the orbit camera. The current
 * mode isn't stored here but read from the orbit camera's static selection, which decides what the
 * switch, reset and arrow buttons do. Field of view goes straight to the main camera, from values
 * kept in QENCONTROL. Buttons whose script is unset do nothing, though some also act on the scene
 * and do that part regardless.
 */
#include "bus/QENControlesBus.h"
#include "controls/QenMobileControls.h"
#include "controls/Visibility.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "core/QENCONTROL.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widgets.h"

namespace vantor {
namespace {

// The main camera is looked up on each call, so a replaced camera gets the value too; with none,
// the call has no effect.
void setFieldOfView(float degrees) {
    if (const Ref<Camera> camera = Camera::main()) camera->fieldOfView = degrees;
}

} // namespace

// The seat buttons hand the direction on unchanged; limits and storage are left to the bus
// controller.
void QenMobileControls::BtAjusteBancoGiroHorizontal(int sentido) {
    if (scriptControlesBus) scriptControlesBus->SetBancoGiroHoriozntal(sentido);
}

void QenMobileControls::BtAjusteBancoGiroVertical(int sentido) {
    if (scriptControlesBus) scriptControlesBus->SetBancoGiroVertical(sentido);
}

void QenMobileControls::BtAjusteBancoVaiProsLados(int sentido) {
    if (scriptControlesBus) scriptControlesBus->SetBancoLados(sentido);
}

void QenMobileControls::BtAjusteBancoFrenteTras(int sentido) {
    if (scriptControlesBus) scriptControlesBus->SetBancoFrenteTras(sentido);
}

void QenMobileControls::BtAjusteBancoCimaBaixo(int sentido) {
    if (scriptControlesBus) scriptControlesBus->SetBancoCimaBaixo(sentido);
}

void QenMobileControls::BtAjusteBancoFOV(int sentido) {
    if (scriptControlesBus) scriptControlesBus->SetBancoAjusteFOV(sentido);
}

void QenMobileControls::BtAjusteBancoSalvaPosicao() {
    if (scriptControlesBus) scriptControlesBus->SalvaBancoPosicoes();
}

void QenMobileControls::BtAjusteBancoRecarregaUltimoSave() {
    if (scriptControlesBus) scriptControlesBus->LoadBancoPosicoes();
}

void QenMobileControls::BtAjusteBancoReset() {
    if (scriptControlesBus) scriptControlesBus->ResetBancoPosicoes();
}

// Just hides the panel; saving the seat is a button of its own.
void QenMobileControls::BtAjusteBancoFechaTela() { setActive(grupoBotoesPosicaoBancoMotorista, false); }

void QenMobileControls::SetCameraMotorista() {
    if (scriptMouseOrbit) scriptMouseOrbit->CameraF1();
}

void QenMobileControls::ClicouCiclarCamerasBotoes() {
    if (scriptMouseOrbit) scriptMouseOrbit->CamerasBotoesPainelAlterna();
}

void QenMobileControls::ClicouSetarPosInternaComoACamLivre() {
    if (scriptMouseOrbit) scriptMouseOrbit->ClicouSetarPosInternaComoACamLivre();
}

void QenMobileControls::ClicouAlternaParentDaCamLivre() {
    if (scriptMouseOrbit) scriptMouseOrbit->ClicouAlternaParentDaCamLivre();
}

void QenMobileControls::ClicouReposicionaOBusNoMeioDaTela() {
    if (scriptMouseOrbit) scriptMouseOrbit->ReposicionaOBusNoMeioDaTela();
}

// Cycles from the driver's view to the saloon, then to the orbit, and back. The free and dashboard
// cameras aren't part of the cycle, so from them the button returns to the driver's view.
void QenMobileControls::TrocaCameras() {
    if (!scriptMouseOrbit) return;
    if (MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camInterna)
        scriptMouseOrbit->CameraF2();
    else if (MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camSalao)
        scriptMouseOrbit->CameraF3();
    else
        scriptMouseOrbit->CameraF1();
}

void QenMobileControls::ResetCameraInternaAgora() {
    const ZipoCamera mode = MouseOrbitCamera::QEN_SelCamera;
    // The dashboard close-up counts as inside and is also reset to the driver's view; outside
    // modes are left alone.
    if (mode == ZipoCamera::camInterna || mode == ZipoCamera::camBotoesPainel) SetCameraMotorista();
}

// The flag is static, so this works without an orbit camera.
void QenMobileControls::ResetaVarCameraCentralizada() { MouseOrbitCamera::forcarCameraCentralizada = false; }

void QenMobileControls::ClicouSeta(int direction) {
    if (!scriptMouseOrbit) return;
    // In free flight an arrow moves the camera and must not reach the rotation calls below.
    if (MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camExternaLivre) {
        scriptMouseOrbit->MoveCameraLivre(direction);
        return;
    }
    if (direction == ArrowDirection::kDown) scriptMouseOrbit->RotacionaPraBaixo();
    if (direction == ArrowDirection::kLeft) scriptMouseOrbit->RotacionaPraEsquerda();
    if (direction == ArrowDirection::kRight) scriptMouseOrbit->RotacionaPraDireita();
    if (direction == ArrowDirection::kUp) scriptMouseOrbit->RotacionaPraCima();
}

void QenMobileControls::GiraCameraEsquerda() { ClicouSeta(ArrowDirection::kLeft); }

void QenMobileControls::GiraCameraDireita() { ClicouSeta(ArrowDirection::kRight); }

void QenMobileControls::ClicouFreeCameraLivre() {
    // The handbrake is clicked only while it is off, so a bus that is already braked gets no
    // second click.
    if (scriptControlesBus && !scriptControlesBus->freioDeMaoAtivado) scriptControlesBus->ClicouFreioDeMao();
    // The driver and the outer parts can be seen from the free camera, so they are shown before it
    // is entered.
    MostraPartesExternas(true);
    MostraMotorista(true);
    if (scriptMouseOrbit) scriptMouseOrbit->CameraF4();
}

void QenMobileControls::LiberaMoverCameraSim() {
    if (scriptMouseOrbit) scriptMouseOrbit->podeMoverCamera = true;
}

void QenMobileControls::LiberaMoverCameraNao() {
    if (scriptMouseOrbit) scriptMouseOrbit->podeMoverCamera = false;
}

void QenMobileControls::SetFovInterno() { setFieldOfView(QENCONTROL::tempFOVinterior); }

void QenMobileControls::SetFovExterno() { setFieldOfView(QENCONTROL::tempFOVexterior); }

void QenMobileControls::SliderFOVExternoAlterou() {
    if (!sliderFovExterno) return;
    // The value is stored even without an orbit camera, and before CameraF3, so that anything
    // reading it during the switch sees the new one.
    QENCONTROL::tempFOVexterior = sliderFovExterno->value();
    if (!scriptMouseOrbit) return;
    scriptMouseOrbit->CameraF3();
    // Applied after the mode change so the slider's value has the last word.
    SetFovExterno();
}

// Switches off the renderers alone, so the objects and their other components stay active. Empty
// entries are skipped.
void QenMobileControls::MostraPartesExternas(bool visible) {
    for (const Ref<Renderer>& part : objsOcultarCamF1)
        if (part) part->setEnabled(visible);
}

void QenMobileControls::MostraMotorista(bool visible) { setActive(objMotoristaJogador, visible); }

} // namespace vantor
