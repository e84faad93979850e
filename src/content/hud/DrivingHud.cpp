/*
 * Assembles the driving interface and returns the QenMobileControls that ties it together.
 * addDrivingHud equips the camera, creates the canvas and the Hud, passes that Hud to one builder
 * after another, and finally creates the loader that needs the finished controls. The wait screen
 * gets a canvas of its own, so it can cover the rest.
 */
#include "content/hud/DrivingHud.h"

#include "content/hud/Hud.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "controls/displays/FPSDisplay.h"
#include "controls/displays/NaoApagaTela.h"
#include "controls/displays/TakeScreenshot.h"
#include "controls/gps/LineRendererGPS.h"
#include "core/QenPrefs.h"
#include "mods/CarregaBusNoInicio.h"
#include "platform/render/Camera.h"
#include "platform/render/Effects.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

// Far above the savegame layer's 20, so the wait screen covers that as well.
constexpr int kWaitScreenOrder = 500;
constexpr float kSpinnerDegreesPerSecond = -240;

MouseOrbitCamera& equipCamera(Object& camera) {
    // Clears a single bit, so the main camera skips the minimap layer and keeps its other layers.
    // The Camera must already be there, as the pointer is used unchecked.
    camera.get<Camera>()->cullingMask &= ~layerBit(kMinimapLayer);
    // An effect that is already on the camera keeps its settings; one added here starts switched
    // off.
    if (!camera.get<ColorCorrection>()) camera.add<ColorCorrection>().setEnabled(false);
    if (!camera.get<Blur>()) camera.add<Blur>().setEnabled(false);
    return camera.add<MouseOrbitCamera>();
}

FPSDisplay& addNotices(const Hud& hud) {
    QenMobileControls& controls = hud.controls;
    Label& figures = Ui::addParagraph(hud.driving, "", {.size = Theme::kSmallSize});
    figures.object().get<UiRect>()->setPlace(Place::at(Anchor::kTopLeft, {Hud::kMargin, 118}, {620, 0}));
    figures.shadowed = true;
    controls.objTextoFPS = figures.object();

    // This bar and the notice below hang from the root, unlike the figures, so they stay up when
    // hud.driving is hidden.
    controls.indicadorLoading =
        Ui::addImage(hud.root, "indicadorLoading", Place::at(Anchor::kTop, {0, 42}, {44, 5}), Theme::kAccent, 3);
    Label& notice =
        Ui::addLabel(hud.root, inLanguage("Versão de teste", "Test build"), Place::at(Anchor::kTop, {0, 52}, {200, 20}),
                     {.size = Theme::kSmallSize, .align = Align::Center});
    controls.objVersaoDeTeste = notice.object();
    return figures.object().add<FPSDisplay>();
}

void addWaitScreen(const Hud& hud) {
    Object& screen = Ui::addCanvas("canvasAguardeCarregarBusao", kWaitScreenOrder);
    hud.controls.telaAguarde = screen;
    // A pause under it would hold the load back, with its menu out of sight.
    screen.add<Closable>();
    Image& backdrop = Ui::addScrim(screen);
    backdrop.color = Color::hex(0x1b2636);
    backdrop.bottomColor = Theme::kWell;

    const Place badge = Place::at(Anchor::kCenter, {0, 60}, {132, 132});
    Image& ring = Ui::addImage(screen, "Anel", badge, Color::clear(), badge.size.x);
    ring.borderWidth = 3;
    ring.borderColor = Theme::kTrack;
    // The dot is a child of the ring and circles with it, while the bus icon belongs to the screen
    // and stands still. Being 14 tall and shifted out by 5.5, its centre lies 1.5 inside the edge,
    // the middle of the 3 wide border.
    Ui::addImage(ring.object(), "Ponto", Place::at(Anchor::kTop, {0, -5.5f}, {14, 14}), Theme::kAccent, 7);
    Ui::addIcon(screen, "directions_bus", badge, 68, Theme::kAccent);
    Ui::addLabel(screen, inLanguage("Preparando a viagem", "Getting your trip ready"),
                 Place::at(Anchor::kCenter, {0, -46}, {800, 40}),
                 {Theme::kTitleSize, Theme::kText, Align::Center, Font::Bold});
    Label& line = Ui::addLabel(screen, "", Place::at(Anchor::kCenter, {0, -84}, {800, 30}),
                               {Theme::kBodySize, Theme::kMutedText, Align::Center});
    hud.always([&spinner = ring.object(), &line] {
        if (!spinner.active()) return;
        // The angle comes straight from the clock rather than being added up, so uneven frames
        // cause no drift. At -240 degrees per second a turn takes 1.5 seconds.
        spinner.setLocalEuler({0, 0, Time::realNow() * kSpinnerDegreesPerSecond});
        // Read again on each run, so the line follows the preference as it changes, and is blank
        // when none is set.
        line.text = QenPrefs::GetString("entrypoint", "");
    });
}

} // namespace

QenMobileControls& addDrivingHud(Object& mainCamera, Object& sun) {
    MouseOrbitCamera& camera = equipCamera(mainCamera);
    Object& root = Ui::addCanvas("CanvasControles");
    auto& controls = root.add<QenMobileControls>();
    // The controls must exist before the Hud that refers to them. Braces evaluate from left to
    // right, so the driving layer is added before the two components.
    const Hud hud{root, Ui::addRect(root, "desativarAoPausar", Place::fill()), controls, root.add<TraduzCanvasGame>(),
                  root.add<HudMirror>()};
    controls.desativarAoPausar = hud.driving;
    controls.objSol = sun;
    root.add<TakeScreenshot>();
    root.add<NaoApagaTela>();

    // Back to front.
    FPSDisplay& figures = addNotices(hud);
    addDrivingControls(hud);
    addDashboard(hud);
    addCameraControls(hud, camera);
    addMinimap(hud);
    addDriveOffGuide(hud);
    addPauseMenu(hud);
    addControlOptions(hud);
    addBusPanels(hud);
    addGamePanels(hud);
    addSceneryPanels(hud);
    addDesktopOverlay(hud);
    addWaitScreen(hud);

    // Created after the builders, so the references they store in the controls are in place before
    // the loader is handed them.
    auto& loader = Object::create("CarregaBus").add<CarregaBusNoInicio>();
    loader.mobileControls = controls;
    loader.fpsScript = figures;
    return controls;
}

} // namespace vantor
