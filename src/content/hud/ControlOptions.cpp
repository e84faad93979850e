/*
 * Fills the window in which the player picks a control scheme and tunes it. addControlOptions
 * makes the window, addSchemes lays out the tiles, and addSchemeOptions puts sliders and toggles
 * beneath them in four groups that start hidden. The widgets go into fields of `hud.controls` and
 * most of their labels into fields of `hud.texts`, so those two can reach them later without
 * searching the canvas. A press on a tile calls EscolhaControlesAlterou with the id of its scheme.
 */
#include "content/hud/Hud.h"
#include "controls/onscreen/SteeringWheel.h"

namespace vantor {
namespace {

using Controls = QenMobileControls;

constexpr float kTileHeight = 92;

// The click handler holds the controls and a copy of the id, but not `hud`, so it does not depend
// on how long that reference lives. The light compares the saved scheme with the tile's id, so it
// also follows a change made elsewhere. The label is returned for callers that hand the caption to
// `hud.texts`.
Ref<Label> addScheme(const Hud& hud, Object& row, const char* name, const std::string& text, const char* icon, int id) {
    Button& button = Ui::addButton(row, name, {text, icon}, Place::growing(1, kTileHeight),
                                   [&controls = hud.controls, id] { controls.EscolhaControlesAlterou(id); });
    hud.lightWhen(button.object(), Theme::kAccent, [id] { return Controls::tipoControleIdSalvo == id; });
    return button.label;
}

void addSchemes(const Hud& hud, Object& body) {
    TraduzCanvasGame& texts = hud.texts;
    Ui::addHeading(body, inLanguage("No computador", "On a computer"));
    Object& desktop = Ui::addRow(body, "Computador", Ui::line(kTileHeight));
    texts.btTeclado = addScheme(hud, desktop, "btTeclado", "Teclado", "keyboard", ControlId::kKeyboard);
    texts.btMouse = addScheme(hud, desktop, "btMouse", "Mouse", "mouse", ControlId::kMouse);
    texts.btTecNumerico = addScheme(hud, desktop, "btTecNumerico", "Teclado\nnumérico", "dialpad", ControlId::kKeypad);
    texts.btMouseTeclado =
        addScheme(hud, desktop, "btMouseTeclado", "Mouse\n+ teclado", "keyboard_alt", ControlId::kMouseAndKeyboard);
    // This caption is already chosen by language, so its label is not passed on to `hud.texts`.
    addScheme(hud, desktop, "btVolanteUsb", inLanguage("Volante USB\nou controle", "USB wheel\nor gamepad"),
              "sports_esports", ControlId::kGenericWheel);

    // Heading and tiles share one column, so that hiding this single object removes the whole
    // touch section.
    Object& mobile = Ui::addColumn(body, "objDropControlesSoMobile");
    hud.controls.objDropControlesSoMobile = mobile;
    Ui::addHeading(mobile, inLanguage("Na tela de toque", "On a touch screen"));
    Object& touch = Ui::addRow(mobile, "Toque", Ui::line(kTileHeight));
    texts.btVolante = addScheme(hud, touch, "btVolante", "Volante", "steering_wheel", ControlId::kScreenWheel);
    texts.btSetas = addScheme(hud, touch, "btSetas", "Setas", "code", ControlId::kScreenArrows);
    texts.btTilt = addScheme(hud, touch, "btTilt", "Inclinação", "screen_rotation", ControlId::kTilt);
}

// The group starts inactive and nothing in this window turns it on, so a new group has to be
// stored in `controls` to be shown.
Object& addOptionGroup(Object& body, const char* name) {
    Object& group = Ui::addGrid(body, name, 2, Ui::line(), Theme::kPadding);
    group.setActive(false);
    return group;
}

void addSchemeOptions(const Hud& hud, Object& body) {
    Controls& controls = hud.controls;
    TraduzCanvasGame& texts = hud.texts;
    // Returns the slider and writes its label through the last argument, so one call fills a field
    // of the controls and a field of the texts.
    const auto slider = [](const Ref<Object>& group, const char* name, const char* text, Ui::SliderRange range,
                           Ref<Label>& label) -> Slider& {
        Slider& made = Ui::addSlider(*group, name, text, range);
        label = made.label;
        return made;
    };
    // The arrows and the keyboard have the same toggle with the same caption, so only the name and
    // the label's field vary.
    const auto toggle = [](const Ref<Object>& group, const char* name, Ref<Label>& label) -> Toggle& {
        Toggle& made = Ui::addToggle(*group, name, "Desativar a suavização", Ui::line(54));
        label = made.label;
        return made;
    };

    const Ref<Object> tilt = controls.objOpcoesTilt = addOptionGroup(body, "objOpcoesTilt");
    controls.sldMaxTiltDeviceAngle =
        slider(tilt, "sldMaxTiltDeviceAngle", "Inclinação máxima", {0.5f, 5}, texts.ctrlTiltMaxTiltAngulo);
    controls.sldDeadZone = slider(tilt, "sldDeadZone", "Zona morta", {0, 0.3f, 3}, texts.ctrlTiltZonaMorta);
    controls.sldLerpSpeed = slider(tilt, "sldLerpSpeed", "Velocidade", {1, 30}, texts.ctrlTiltVelLerp);
    controls.sldMaxTargetAngle =
        slider(tilt, "sldMaxTargetAngle", "Ângulo máximo", {10, 360, 0}, texts.ctrlTiltMaxAnguloAlvo);

    const Ref<Object> wheel = controls.objOpcoesVolante = addOptionGroup(body, "objOpcoesVolante");
    // The on-screen wheel must exist, with its SteeringWheel, before this window is built, since
    // it is dereferenced here. Each of the two sliders is then stored both in the wheel and in the
    // controls, so both read one and the same value.
    SteeringWheel& screenWheel = *controls.objVolante->get<SteeringWheel>();
    screenWheel.sliderAngulo = controls.sliderAngulo =
        slider(wheel, "sliderAngulo", "Giro máximo", {90, 900, 0}, texts.ctrlVolGiroMax);
    screenWheel.veloVolta = controls.veloVolta =
        slider(wheel, "veloVolta", "Velocidade de retorno", {10, 900, 0}, texts.ctrlVolVelRetorno);

    const Ref<Object> arrows = controls.objOpcoesSetas = addOptionGroup(body, "objOpcoesSetas");
    controls.sensibilidadeSetas =
        slider(arrows, "sensibilidadeSetas", "Sensibilidade", {1, 30, 1}, texts.ctrlSetasSensibilidade);
    controls.toggleDesativarSensibilidadeSetas =
        toggle(arrows, "desativarSensibilidadeSetas", texts.ctrlSetasSensibilidadeDesativar);

    const Ref<Object> keys = controls.objOpcoesTeclado = addOptionGroup(body, "objOpcoesTeclado");
    controls.sensibilidadeTeclado =
        slider(keys, "sensibilidadeTeclado", "Sensibilidade", {0.05f, 2}, texts.ctrlTecladoSensibilidade);
    controls.sensibilidadeTecladoCenter =
        slider(keys, "sensibilidadeTecladoCenter", "Velocidade de retorno", {0.05f, 2}, texts.ctrlTecladoVelRetorno);
    controls.toggleDesativarSensibilidadeTeclado =
        toggle(keys, "desativarSensibilidadeTeclado", texts.ctrlTecladoDesativarSensibilidade);
}

} // namespace

void addControlOptions(const Hud& hud) {
    const Ui::Window window = Ui::addWindow(hud.root, "objDropControles", inLanguage("Controles", "Controls"), 700,
                                            hud.call(&Controls::AtivaDesativaDropdownControles));
    // It hangs from the top, so that its buttons stay put when the options under them change.
    window.panel.get<UiRect>()->setPlace(Place::at(Anchor::kTop, {0, 100}, {700, 0}));
    window.panel.setActive(false);
    hud.controls.objDropControles = window.panel;
    // The tiles come before the options because the option groups differ in height: whatever they
    // push down lies below the tiles.
    addSchemes(hud, window.body);
    Ui::addRect(window.body, "Respiro", Ui::line(4));
    addSchemeOptions(hud, window.body);
}

} // namespace vantor
