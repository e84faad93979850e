/*
 * Runs the life of the driving controls: it restores the settings, steps the input each frame, and
 * handles volume, pause and time scale, then stores the settings when the component goes. Two
 * tables tie option widgets to their keys, and loading and saving both walk them, so a row added
 * there is covered both ways. Volume, pause state and the instance link are static and shared with
 * other classes such as QenCanvasPC. The time scale is global too, so onDestroy puts it back.
 */
#include "controls/QenMobileControls.h"

#include "controls/QenCanvasPC.h"
#include "controls/Visibility.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/audio/Audio.h"
#include "platform/files/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widgets.h"

namespace vantor {
namespace {

using Controls = QenMobileControls;

// One row ties a widget link, held as a pointer to member, to its settings key and to the value
// used while nothing is stored.
template <class Widget, class Value> struct Option {
    Ref<Widget> Controls::*widget;
    const char* key;
    Value initial;
};

// Changing a key here orphans the value players have already stored under the old one; the initial
// value then applies again.
constexpr Option<Slider, float> kSliderOptions[] = {
    {&Controls::sldMaxTiltDeviceAngle, "ctrlTiltMaxTiltDeviceAngle", 2.529f},
    {&Controls::sldDeadZone, "ctrlTiltDeadZone", 0.017f},
    {&Controls::sldLerpSpeed, "ctrlTiltLerpSpeed", 5.11f},
    {&Controls::sldMaxTargetAngle, "ctrlTiltMaxTargetAngle", 90.0f},
    {&Controls::sliderAngulo, "ctrlVolanteMaxSteeringAngle", 360.0f},
    {&Controls::veloVolta, "ctrlVolanteWheelReleaseSpeed", 200.0f},
    {&Controls::sensibilidadeSetas, "sensibilidadeSetas", 15.0f},
    {&Controls::sensibilidadeTeclado, "sensibilidadeTeclado", 0.25f},
    {&Controls::sensibilidadeTecladoCenter, "sensibilidadeTecladoCenter", 0.25f},
    {&Controls::objSliderRotSol, Controls::stringRotSol, 120.9f},
    {&Controls::objSliderIluminacao, Controls::stringIntencidadeluminacao, 1.2f},
};

// Toggles are stored as whole numbers, and only 1 reads back as on.
constexpr Option<Toggle, int> kToggleOptions[] = {
    {&Controls::toggleDesativarSensibilidadeSetas, "desativarSensibilidadeSetas", 0},
    {&Controls::toggleDesativarSensibilidadeTeclado, "desativarSensibilidadeTeclado", 0},
    {&Controls::tgPodeMoverOBusao, "reposicionarOnibus", 1},
};

/// The on-screen wheel needs one finger and a pedal another, which a mouse cannot give.
int firstRunControlId() { return Input::hasTouchScreen() ? ControlId::kScreenWheel : ControlId::kKeyboard; }

} // namespace

void QenMobileControls::onCreate() {
    instance = this;
    Audio::setMasterVolume(0.0f); // Until the bus has loaded.
    if (QENCONTROL::EhMapaContinuo() && !telaAguarde) telaAguarde = findObject("canvasAguardeCarregarBusao");
    // With no language stored the default equals the text compared with, so the first run counts
    // as English.
    ehEng = QenPrefs::GetString("idioma", "en-US") == "en-US";
    loadOptions();
    LoadOpTerrenos();
    // The stored number is a ControlId, not a tdsControles value. A first run gets 2, the
    // on-screen wheel, with a touch screen and 4, the keyboard, without.
    EscolhaControlesAlterou(QenPrefs::GetInt("tipoControleIdSalvo", firstRunControlId()));
    if (QENCONTROL::esconderControlesMobile) setActive(menuCamLivre, false);
    if (indicadorLoading) corIndicadorLoading = indicadorLoading->color;
}

void QenMobileControls::onEnable() {
    const Ref<Camera> camera = Camera::main();
    // Without a main camera both effect links keep what they held; while they are empty,
    // AtivaPausa still stops time but has no colour effect to switch.
    if (!camera) return;
    componenteColorCorrectionCurves = camera->object().get<ColorCorrection>();
    componenteBlur = camera->object().get<Blur>();
}

void QenMobileControls::onStart() {
    setActive(objDropControlesSoMobile, !QENCONTROL::esconderControlesMobile);
    setUpSun();
    // Only read here, not applied: the sound stays at the 0 set in onCreate until AtualizaVolume
    // or the slider's handler passes this value on.
    volumeConfigurado = QenPrefs::GetFloat("volume", 1.0f);
    // The flag is static and may hold a value from an earlier scene, so flag, time scale and
    // panels are all brought to the running state.
    taPausado = false;
    AtivaPausa(false);
    setActive(objTextoFPS, QENCONTROL::mostrarInfo);
    LocalizaEntrypoints();
    AtualizaListaDeLinhasNoCombo();
}

void QenMobileControls::onFrame() {
    updateLoadingIndicator();
    updateFreeCameraMenu();
    springBackPedals();
    if (QENCONTROL::allowGameInput) readDriver();
    // Stands outside the allowGameInput test, so Alt+S works while driving input is blocked.
    // Acting on release gives one call per key press.
    if (QENCONTROL::apertandoAlt && Input::released(Key::S)) ClicouSaveGame();
}

void QenMobileControls::onDestroy() {
    SalvaControles();
    SalvaOpTerrenos();
    // The menus have timed steps, which would never run after leaving a paused game.
    Time::setScale(1.0f);
    taPausado = false;
    // The static link would otherwise go on referring to a component that is gone.
    instance = nullptr;
}

void QenMobileControls::loadOptions() {
    // A scene without a given widget skips its row, here and in SalvaControles, so the stored
    // value survives that scene untouched.
    for (const auto& [widget, key, initial] : kSliderOptions)
        if (const Ref<Slider>& slider = this->*widget) slider->setValue(QenPrefs::GetFloat(key, initial));
    for (const auto& [widget, key, initial] : kToggleOptions)
        if (const Ref<Toggle>& toggle = this->*widget) toggle->setOn(QenPrefs::GetInt(key, initial) == 1);
    // These two have no row in the tables, so they are read by key.
    usarAceleradorProgressivo = QenPrefs::GetInt("usarAceleradorProgressivo", 0) == 1;
    usarFreioProgressivo = QenPrefs::GetInt("usarFreioProgressivo", 0) == 1;
}

void QenMobileControls::SalvaControles() {
    QenPrefs::SetFloat("volume", volumeConfigurado);
    QenPrefs::SetInt("tipoControleIdSalvo", tipoControleIdSalvo);
    QenPrefs::SetInt("mostrarFPS", QENCONTROL::mostrarInfo ? 1 : 0);
    for (const auto& option : kSliderOptions)
        if (const Ref<Slider>& slider = this->*option.widget) QenPrefs::SetFloat(option.key, slider->value());
    for (const auto& option : kToggleOptions)
        if (const Ref<Toggle>& toggle = this->*option.widget) QenPrefs::SetInt(option.key, toggle->isOn() ? 1 : 0);
}

void QenMobileControls::MostraTelaEspera(bool visible) {
    setActive(telaAguarde, visible);
    Log::error("{}", visible ? "Aguarde, vai carregar o bus..." : "Busão carregado");
}

void QenMobileControls::DesativaMsgDeTeste() { setActive(objVersaoDeTeste, false); }

// Goes from the shared value to slider and sound; sliderVolumeAlterou goes the other way, from
// slider to value to sound.
void QenMobileControls::AtualizaVolume() {
    if (sliderVolume) sliderVolume->setValue(volumeConfigurado);
    Audio::setMasterVolume(volumeConfigurado);
}

void QenMobileControls::sliderVolumeAlterou() {
    if (sliderVolume) volumeConfigurado = sliderVolume->value();
    Audio::setMasterVolume(volumeConfigurado);
}

// Applies a state but does not record it: callers set taPausado themselves, before the call.
void QenMobileControls::AtivaPausa(bool pause) {
    enable(componenteColorCorrectionCurves, pause);
    Time::setScale(pause ? 0.0f : 1.0f);
    setActive(ativarAoPausar, pause);
    setActive(desativarAoPausar, !pause);
}

// One press undoes one layer, the controls dropdown first, then the console, then the pause. With
// dropdown and console both open, the first press deals with the dropdown and leaves the console
// and the pause alone.
void QenMobileControls::ClicouPausaDespausa() {
    if (ehPraMostrarAjusteControles) {
        AtivaDesativaDropdownControles();
    } else if (QenCanvasPC::consoleAtivo) {
        // Clearing the flag is enough, as QenCanvasPC hides the console object in its next frame.
        QenCanvasPC::consoleAtivo = false;
    } else if (taPausado || !isShown(telaAguarde)) {
        // Behind the wait screen a pause would hold the load back, with its menu out of sight.
        taPausado = !taPausado;
        AtivaPausa(taPausado);
    }
}

// The flag says what the next press does. With a factor of 3, the first press sets the scale to 3
// and clears the flag; the second sets it to 1 and raises the flag again.
void QenMobileControls::TimeScaleRapido(float factor) {
    Time::setScale(timeScaleTaRapido ? factor : 1.0f);
    timeScaleTaRapido = !timeScaleTaRapido;
}

} // namespace vantor
