/*
 * Builds the camera controls at the top left of the driving interface: a row of three keys, a
 * joystick pad beside it, and below the keys a second row shared by the zoom slider and two sets
 * of arrows. Under that comes the free camera's menu, with a sight in the middle of the screen.
 * What is lit or shown follows MouseOrbitCamera::QEN_SelCamera or the menu's own state, through
 * the tests given to the Hud.
 */
#include "content/hud/Hud.h"
#include "controls/QenInputConstants.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "controls/onscreen/Joystick.h"
#include "controls/onscreen/ctrlGenericoSetasDirecionais.h"

namespace vantor {
namespace {

using Controls = QenMobileControls;
using Actions = QenInputConstants;

constexpr float kPadSize = 96;
constexpr float kKeysLeft = 262; ///< After the menu keys: on the right they would cover the inside mirror.
// Three keys and the two gaps between them, matching the keys that addCameraControls puts in the
// row. A fourth key needs both numbers raised, or it will run into the pad, which starts 12 after
// this width.
constexpr float kKeysWidth = 3 * Hud::kKeySide + 2 * Hud::kKeyGap;
constexpr float kPadLeft = kKeysLeft + kKeysWidth + 12;
// The top of the second row: one key and one gap below the margin where the first row starts.
constexpr float kSecondRow = Hud::kMargin + Hud::kKeySide + Hud::kKeyGap;
constexpr float kSecondRowHeight = 38;
constexpr float kOrbitDistance = 17;
constexpr float kOrbitHeight = 5.5f;

void addPad(const Hud& hud) {
    Object& holder = hud.addFading(hud.driving, "joystickCameras",
                                   Place::at(Anchor::kTopLeft, {kPadLeft, Hud::kMargin}, Vec2(kPadSize)));
    Image& pad = Ui::addButtonFace(holder, "Joystick", Ui::ButtonStyle::Glass, Place::fill());
    // The radius equals the pad's full side, more than the half that makes a square round.
    pad.cornerRadius = kPadSize;
    pad.color.a = 0.42f;
    Object& knob =
        Ui::addImage(pad.object(), "Knob", Place::sized(44, 44), Theme::kText.withAlpha(0.85f), kPadSize).object();
    Ui::addIcon(knob, "open_with", Place::fill(), 24, Theme::kWell);
    auto& joystick = pad.object().add<Joystick>();
    joystick.joystickImg = knob.get<UiRect>();
    joystick.tooltip = inLanguage("Arraste para girar a câmera", "Drag to turn the camera");
    hud.controls.joystickCameras = holder;
}

void addZoom(const Hud& hud, MouseOrbitCamera& camera) {
    Object& holder =
        hud.addFading(hud.driving, "objSliderZoom",
                      Place::at(Anchor::kTopLeft, {kKeysLeft, kSecondRow}, {kKeysWidth, kSecondRowHeight}));
    Image& face = Ui::addButtonFace(holder, "Zoom", Ui::ButtonStyle::Glass, Place::fill());
    Ui::addIcon(face.object(), "zoom_out", Place::at(Anchor::kLeft, {4, 0}, {30, 30}), 22);
    Slider& zoom = Ui::addBareSlider(face.object(), "sliderZoomCamera", {8, 36}, Place::inset(34, 0, 8, 0));
    // The camera gets the slider before the handler is set and the first value is given. The
    // handler passes no value on and only notifies the camera, so the camera must have the slider
    // by then. The starting distance of 17 lies within the slider's range of 8 to 36.
    camera.sliderZoomCamera = zoom;
    camera.yAxis = kOrbitHeight;
    zoom.onChange = [target = Ref<MouseOrbitCamera>(camera)](float) { target->AlteraValorDistanciaDaCameraMobile(); };
    zoom.setValue(kOrbitDistance);
    hud.controls.objSliderZoom = holder;
    // This switches the face inside the holder. The holder itself is handed to the controls as
    // objSliderZoom, so the two can be shown and hidden independently.
    hud.always([&face] { face.object().setActive(MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camExternaGiro); });
}

/// Four arrows under the camera keys.
void addArrows(const Hud& hud, bool forCab) {
    // Built once for the cab and once for the free view, at the same place on the screen.
    // mostrarSoNaCamInterna tells the two sets apart.
    constexpr std::pair<int, const char*> kArrows[] = {{ArrowDirection::kLeft, "keyboard_arrow_left"},
                                                       {ArrowDirection::kUp, "keyboard_arrow_up"},
                                                       {ArrowDirection::kDown, "keyboard_arrow_down"},
                                                       {ArrowDirection::kRight, "keyboard_arrow_right"}};
    const std::string name = forCab ? "Olhar" : "Voar";
    Object& row = hud.addFading(hud.driving, name,
                                Place::at(Anchor::kTopLeft, {kKeysLeft, kSecondRow}, {kKeysWidth, kSecondRowHeight}));
    Ui::makeRow(row, Hud::kKeyGap);
    for (auto [direction, icon] : kArrows) {
        // In the cab, "up" pitches the head forward, and the arrows should show where the view goes.
        const bool vertical = direction == ArrowDirection::kUp || direction == ArrowDirection::kDown;
        // Taking one direction from the sum of both gives the other, so up becomes down and down
        // becomes up, whatever their values. The icon is not swapped: the key that shows an upward
        // arrow sends kDown. The loop variable is a copy, so the table stays as it is for the next
        // call.
        if (forCab && vertical) direction = ArrowDirection::kUp + ArrowDirection::kDown - direction;
        auto& arrow = hud.addHeldKey<ctrlGenericoSetasDirecionais>(row, {name + std::to_string(direction), icon});
        arrow.direcaoSeta = direction;
        arrow.mostrarSoNaCamInterna = forCab;
        hud.lightWhen(arrow.object(), Theme::kAccent, [&arrow] { return arrow.held(); });
        // Left and right are never swapped, so these comparisons still match the icons. Only the
        // cab's keys are handed to the controls.
        if (forCab && direction == ArrowDirection::kLeft) hud.controls.botaoCamLeft = arrow;
        if (forCab && direction == ArrowDirection::kRight) hud.controls.botaoCamDir = arrow;
    }
}

void addFreeCameraMenu(const Hud& hud) {
    // The menu is as wide as everything above it, from the first key to the pad's right edge: the
    // keys' width plus 12 plus 96.
    const Place place = Place::at(Anchor::kTopLeft, {kKeysLeft, kSecondRow + kSecondRowHeight + Theme::kGap},
                                  {kPadLeft + kPadSize - kKeysLeft, 0});
    Object& menu = hud.addFading(hud.driving, "menuCamLivre", place);
    Ui::makeColumn(menu, Hud::kKeyGap);
    const auto add = [&](const char* name, const char* text, const char* icon, Hud::Operation operation) {
        return Ui::addButton(menu, name, {text, icon, Ui::ButtonStyle::Glass, 16}, Ui::line(40), hud.call(operation))
            .label;
    };
    hud.texts.btReposicionarBus =
        add("btReposicionarBus", "Colocar o ônibus aqui", "place", &Controls::ClicouReposicionaOBusNoMeioDaTela);
    hud.texts.btPrenderSoltarCam =
        add("btPrenderSoltarCam", "Seguir/Soltar", "link", &Controls::ClicouAlternaParentDaCamLivre);
    hud.texts.btCamInternaAqui =
        add("btCamInternaAqui", "Câmera interna = aqui", "push_pin", &Controls::ClicouSetarPosInternaComoACamLivre);
    hud.controls.menuCamLivre = menu;

    // Where "place the bus here" aims.
    Label& sight = Ui::addIcon(hud.addFading(hud.driving, "Mira", Place::sized(30, 30)), "add", Place::fill(), 22,
                               Theme::kText.withAlpha(0.7f));
    // The sight is visible exactly while the menu's own active flag is set, so code that opens or
    // closes the menu need not know about it. Both captured references name objects of the scene,
    // not locals, and remain valid after this function returns.
    hud.always([&sight, &menu] { sight.setEnabled(menu.activeSelf()); });
}

} // namespace

void addCameraControls(const Hud& hud, MouseOrbitCamera& camera) {
    Object& keys = hud.addKeyRow(hud.driving, "Cameras", Anchor::kTopLeft, {kKeysLeft, Hud::kMargin});
    // This key steps through the cameras and has no light. The other two each stand for one camera
    // and light up while it is selected.
    hud.addKey(
        keys, {"TrocaCamera", "videocam", inLanguage("Próxima câmera", "Next camera"), shortcutOf(Actions::strCamera1)},
        &Controls::TrocaCameras);
    Object& dashboard = hud.addKey(keys,
                                   {"CameraPainel", "speed", inLanguage("Botões do painel", "Dashboard switches"),
                                    shortcutOf(Actions::strButtonsCamera)},
                                   &Controls::ClicouCiclarCamerasBotoes);
    hud.lightWhen(dashboard, Theme::kAccent,
                  [] { return MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camBotoesPainel; });
    Object& free = hud.addKey(keys,
                              {"CameraLivre", "control_camera", inLanguage("Câmera livre", "Free camera"),
                               shortcutOf(Actions::strFreeCamera)},
                              &Controls::ClicouFreeCameraLivre);
    hud.lightWhen(free, Theme::kAccent, [] { return MouseOrbitCamera::QEN_SelCamera == ZipoCamera::camExternaLivre; });
    addPad(hud);
    addZoom(hud, camera);
    // Both sets are always created, the cab's first, since the camera can change at any time while
    // driving.
    addArrows(hud, true);
    addArrows(hud, false);
    addFreeCameraMenu(hud);
}

} // namespace vantor
