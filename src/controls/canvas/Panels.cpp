/*
 * Shows, hides and flips the panels and overlays of the on-screen interface. Buttons that go
 * through flipPanel close the other extra panels first, so that their panels do not pile up. The
 * interface as a whole steps through the levels held in mostrarInterface, which the GPS map and
 * the free camera menu also obey. The loading indicator and that menu are worked out anew from
 * shared state on each update.
 */
#include "controls/QenMobileControls.h"
#include "controls/Visibility.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "controls/displays/FPSDisplayNovo.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widgets.h"
#include "world/tiles/FloatingOriginMove.h"
#include "world/tiles/GerenciaTiles.h"

namespace vantor {
namespace {

// Indexed by mostrarInterface. kInterfaceHidden has to stay the index of the zero entry, or the
// overlays would no longer vanish together with the buttons.
constexpr float kInterfaceAlphas[] = {1.0f, 0.15f, 0.0f};
constexpr int kInterfaceHidden = 2;
constexpr Vec2 posicaoEscondida{0.0f, -900.0f}; ///< Below the screen.

// The control is moved away but stays active. A missing control, or one without a rectangle, is
// passed over.
void park(const Ref<Object>& control) {
    if (const Ref<UiRect> rect = control ? control->get<UiRect>() : nullptr) rect->position = posicaoEscondida;
}

} // namespace

void QenMobileControls::TiraPaineisDaTela(const Ref<Object>& keep) {
    for (const Ref<Object>& panel : tdsTelasExtras)
        if (panel != keep) setActive(panel, false);
}

void QenMobileControls::TiraTodosPaineisDaTela() { TiraPaineisDaTela(nullptr); }

// The panel itself is spared from the closing. Were it closed first, flip would find it hidden
// each time and a second click could not close it.
void QenMobileControls::flipPanel(const Ref<Object>& panel) {
    TiraPaineisDaTela(panel);
    flip(panel);
}

void QenMobileControls::ClicouSaveGame() { flipPanel(grupoBotoesSavegame); }

void QenMobileControls::CliqueBotaoFuncoesDoBusao() { flipPanel(grupoBotoesFuncoesBusao); }

void QenMobileControls::CliqueBotaoAjusteBancoMotorista() {
    flipPanel(grupoBotoesPosicaoBancoMotorista);
    // Tested after the flip, so the camera changes when the panel opens and not when it closes.
    if (isShown(grupoBotoesPosicaoBancoMotorista)) SetCameraMotorista();
}

void QenMobileControls::CliqueBotaoExtras() {
    flipPanel(grupoBotoesExtras);
    SalvaControles();
    if (isShown(grupoBotoesFuncoesBusao)) LocalizaEntrypoints();
}

// Does not go through flipPanel, so the other panels stay as they are.
void QenMobileControls::CliqueBotaoPortas() { flip(grupoBotoesPortas); }

void QenMobileControls::TerrOpcoesMostrar() {
    TiraTodosPaineisDaTela();
    setActive(opcoesTerreno, true);
}

void QenMobileControls::AjusteCorMostrar() {
    TiraTodosPaineisDaTela();
    setActive(grupoBotoesAjusteCor, true);
}

void QenMobileControls::AjusteCorOK() {
    AjusteCorTestar();
    TiraTodosPaineisDaTela();
}

void QenMobileControls::AjusteCorCancela() {
    AjusteCorDefault();
    TiraTodosPaineisDaTela();
}

void QenMobileControls::AtivaDesativaDropdownControles() {
    const bool open = ehPraMostrarAjusteControles = !ehPraMostrarAjusteControles;
    setActive(objDropControles, open);
    setActive(joystickCameras, !open);
    // Closing the panel over a paused game leaves the look of a paused game.
    setActive(desativarAoPausar, !open && !taPausado);
    setActive(ativarAoPausar, !open && taPausado);
    // Colour correction belongs to both the open panel and the pause, but blur to the panel alone:
    // closing it during a pause leaves the first on and the second off.
    enable(componenteColorCorrectionCurves, open || taPausado);
    enable(componenteBlur, open);
    setActive(grupoBotoesPortas, false);
    TiraTodosPaineisDaTela();
    // Has to come after ehPraMostrarAjusteControles was flipped, since it decides by that flag
    // whether the options of the scheme are shown.
    AlteraControleAgora();
    SalvaControles();
    QenPrefs::SaveNow();
}

bool QenMobileControls::interfaceIsHidden() const { return mostrarInterface == kInterfaceHidden; }

void QenMobileControls::AtivaDesativaUI() {
    // Steps 0, 1, 2 and back to 0: full, faint, hidden.
    mostrarInterface = (mostrarInterface + 1) % static_cast<int>(std::size(kInterfaceAlphas));
    const bool parked = QENCONTROL::esconderControlesMobile;
    for (const Ref<UiGroup>& buttons : botoesDaUI) {
        if (!buttons) continue;
        // Parked buttons are invisible at each level, yet the level still counts for the overlays
        // below.
        buttons->alpha = parked ? 0.0f : kInterfaceAlphas[mostrarInterface];
        if (parked) park(buttons->object());
    }
    if (parked) park(objSliderZoom);

    const bool visible = !interfaceIsHidden();
    setActive(objTextoFPS, visible && QENCONTROL::mostrarInfo);
    setActive(objMapaGPS, visible && QENCONTROL::userQuerGPS);
    // Without this test, coming back to a visible level would turn on a display that the stored
    // preference does not ask for.
    if (QenPrefs::GetInt("mostrarFPSNovo", 0) == 1) FPSDisplayNovo::mostrarFPSNovo = visible;
}

void QenMobileControls::MostraOcultaControlesCeuDinamico() { flip(canvasCeuDinamicoObj); }

void QenMobileControls::ClicouBotaoMostrarEsconderFPS() {
    QENCONTROL::mostrarInfo = !QENCONTROL::mostrarInfo;
    setActive(objTextoFPS, QENCONTROL::mostrarInfo);
}

void QenMobileControls::ClicouBotaoMostrarEsconderFPSNovo() {
    FPSDisplayNovo::mostrarFPSNovo = !FPSDisplayNovo::mostrarFPSNovo;
    if (FPSDisplayNovo::instance) FPSDisplayNovo::instance->SalvaFPSNovo();
}

void QenMobileControls::ClicouBotaoMostrarEsconderGPS() {
    QENCONTROL::userQuerGPS = !QENCONTROL::userQuerGPS;
    QenPrefs::SetInt("usarGPS", QENCONTROL::userQuerGPS ? 1 : 0);
    // While the interface is hidden only the choice is stored; AtivaDesativaUI shows the map when
    // the interface comes back.
    if (!interfaceIsHidden()) setActive(objMapaGPS, QENCONTROL::userQuerGPS);
}

void QenMobileControls::updateLoadingIndicator() {
    mostrarIndicadorLoading = FloatingOriginMove::podeMover || GerenciaTiles::contadorCenasCarregando > 0;
    if (!indicadorLoading) return;
    indicadorLoading->color = corIndicadorLoading;
    // The alpha is set after the whole colour was copied, or the copy would undo it. It rises from
    // 0 to 1 in one second and falls back in the next, so 0.25 s and 1.75 s both give 0.25.
    indicadorLoading->color.a = mostrarIndicadorLoading ? pingPong(Time::now(), 1.0f) : 0.0f;
    indicadorLoading->object().setActive(mostrarIndicadorLoading);
}

void QenMobileControls::updateFreeCameraMenu() {
    if (QENCONTROL::esconderControlesMobile) return;
    const bool mostrarBotoesCamLivre =
        MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camExternaLivre && !interfaceIsHidden();
    setActive(menuCamLivre, mostrarBotoesCamLivre);
}

} // namespace vantor
