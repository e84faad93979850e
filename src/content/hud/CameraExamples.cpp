/*
 * Builds a wall of live monitors, each showing the view of a camera with one camera script on it,
 * and a scene where three buses wait to be swapped. addMonitor joins a screen to its camera
 * through a texture and enters the camera in MonitorWall, whose onFrame hands out the drawing
 * turns and passes the player's bus to the scripts that follow something. The scene relies on
 * BusLineUp, which removes the usual loader and runs loadBuses as a routine.
 */
#include "content/hud/CameraExamples.h"

#include "bus/QENControlesBus.h"
#include "content/maps/scenes/DrivingScene.h"
#include "content/maps/scenes/Exhibits.h"
#include "controls/QenMobileControls.h"
#include "controls/bridges/ModularDeviceInputQenStatic.h"
#include "controls/bridges/VehicleStandardInputQen.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "controls/cameras/extra/FollowingCameras.h"
#include "controls/cameras/extra/MouseCameras.h"
#include "controls/cameras/extra/QENCameraTrocaVeiculo.h"
#include "controls/displays/DesafioChecaColisao.h"
#include "controls/gps/LineRendererGPS.h"
#include "controls/gps/desativaSeGPStaAtivado.h"
#include "controls/gps/destroyCameraGPS.h"
#include "core/QENCONTROL.h"
#include "mods/CarregaBusNoInicio.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/dotmatrix/DotMatrix.h"

namespace vantor {
namespace {

constexpr int kColumns = 4;
constexpr Vec2 kScreenSize{3.2f, 1.8f};
constexpr Vec2 kScreenPitch{3.6f, 2.6f};
constexpr float kWatchedWithin = 60;

/// Draws one monitor a frame, and none while the player is far away. It also aims the scripts at the player's bus.
class MonitorWall : public Component {
public:
    std::vector<Ref<Camera>> cameras;

private:
    // `turn_` moves on even while nobody watches; with the wall's eleven cameras, each one draws
    // every eleventh frame. The modulo needs at least one camera, so the wall has to be filled in
    // the same call that adds this component.
    void onFrame() override {
        const auto main = Camera::main();
        const bool watched = main && distance(main->object().position(), object().position()) < kWatchedWithin;
        turn_ = (turn_ + 1) % cameras.size();
        for (std::size_t i = 0; i < cameras.size(); ++i) cameras[i]->setEnabled(watched && i == turn_);
        if (!bus_ && QenMobileControls::instance) follow(QenMobileControls::instance->busaoJogador);
    }

    // With no bus yet, `bus_` stays empty and onFrame tries again on the next frame. Past that
    // test, the four scripts must already sit under this object and MouseOrbitCamera must have its
    // instance, as each is dereferenced at once.
    void follow(const Ref<Object>& bus) {
        bus_ = bus;
        if (!bus) return;
        object().getInChildren<QenCamera>()->target = bus;
        object().getInChildren<CameraFixTo>()->target = bus->findChild("CamPos/Tras");
        object().getInChildren<BusgirarCameraQdVira>()->scriptInput = bus->get<VehicleStandardInputQen>();
        object().getInChildren<AcompanhaCamera>()->objCamPraAcompanhar = MouseOrbitCamera::instance->object();
    }

    Ref<Object> bus_;
    std::size_t turn_ = 0;
};

/// Gives the object of the monitor's camera.
Object& addMonitor(MonitorWall& wall, const std::string& caption) {
    const int index = int(wall.cameras.size());
    // The count of cameras so far picks the cell, so the order of calls is the layout. Index 5 is
    // column 1, row 1: x = (1 - 1.5) * 3.6 = -1.8 and y = 2 * 2.6 = 5.2.
    const Vec2 cell = Vec2(float(index % kColumns) - (kColumns - 1) / 2.0f, float(index / kColumns) + 1) * kScreenPitch;
    Object& monitor = wall.object().addChild(caption, {cell, 0}, {0, 180, 0});
    // 160 by 90 has the proportions of the 3.2 by 1.8 screen, so the picture is not stretched.
    // Each monitor needs a texture of its own, to go on showing its last picture until its
    // camera's next turn.
    const TexturePtr picture = Texture::renderTarget(160, 90);
    const Vec2 half = kScreenSize / 2.0f;
    MeshBuilder screen;
    screen.quad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0});
    addModel(monitor, "Screen", screen.finish(), makeMaterial(Shader::Unlit, Color::white(), picture));
    auto& sign = monitor.addChild("Caption", {0, -half.y - 0.25f, 0}).add<DotMatrix>([](DotMatrix& display) {
        display.letters = 14;
        display.size = {kScreenSize.x, 0.34f};
    });
    sign.setText(caption);

    // The camera hangs under the wall and not under the monitor, so it escapes the monitor's half
    // turn. It starts disabled, because MonitorWall decides which camera draws.
    auto& camera = wall.object().addChild(caption + " camera", {cell.x, 4, 3}).add<Camera>();
    camera.target = picture;
    camera.farClip = 120;
    camera.cullingMask = ~layerBit(kMinimapLayer);
    camera.setEnabled(false);
    wall.cameras.emplace_back(camera);
    return camera.object();
}

void addMonitorWall(Object& plot) {
    MeshBuilder backing;
    backing.roundedBox({0, 4.6f, -0.25f}, {kColumns * kScreenPitch.x + 0.4f, 9.2f, 0.4f}, 0.1f);
    addModel(plot, "Wall", backing.finish(), makeMaterial(Shader::Lit, Color::hex(0x2a313c)));
    auto& wall = plot.add<MonitorWall>();
    addMonitor(wall, "Free flight").add<MouseOrbitCSDemo>();
    addMonitor(wall, "Mouse look").add<MouseLookX>();
    addMonitor(wall, "Smooth look").add<CombinedMouseLookAndCameraMove>();
    addMonitor(wall, "Mouse turn").add<RoatateCamera>();
    addMonitor(wall, "Scroll zoom").add<Camera_Distance>();
    addMonitor(wall, "Right drag").add<Camera_Rotation>();
    addMonitor(wall, "Look at bus").add<QenCamera>();
    addMonitor(wall, "Main view").add<AcompanhaCamera>();
    addMonitor(wall, "Saloon").add<CameraFixTo>();
    addMonitor(wall, "Lean").add<BusgirarCameraQdVira>();
    auto& slide = addMonitor(wall, "Slide").add<CameraSlide>();
    slide._segmentCount = 3;
    slide._speed = 1;

    plot.add<ModularDeviceInputQenStatic>();
    plot.add<DesafioChecaColisao>();
    plot.add<destroyCameraGPS>();
    plot.addChild("Gone at once").add<desativaSeGPStaAtivado>();
}

// `camera` is taken by value because the coroutine outlives the call that starts it, and its frame
// has to own the reference across the waits.
Routine loadBuses(Ref<Object> camera) {
    co_await nextFrame(); // The scene controller has loaded its switches by then.
    QENCONTROL::usarNovoAutomatico = QENCONTROL::usarBusManual = false;
    std::vector<Ref<Object>> buses;
    for (const char* code : {"zok", "t07", "vip2"}) {
        // Scene and bus object share one name, so the code serves both to load and to find. The
        // list keeps the order zok, t07, vip2.
        co_await Scenes::loadAdditive(code);
        buses.push_back(findObject(code));
        buses.back()->setActive(false);
    }
    camera->add<QENCameraTrocaVeiculo>().ListaDeOnibus = buses;
    QenMobileControls::instance->scriptMouseOrbit = MouseOrbitCamera::instance;
    QenMobileControls::instance->DesativaMsgDeTeste();
    QenMobileControls::instance->AtualizaVolume();
    QenMobileControls::instance->MostraTelaEspera(false);
}

/// Takes the loader's place.
class BusLineUp : public Component {
    void onCreate() override { findComponent<CarregaBusNoInicio>()->destroy(); }
    void onStart() override { startRoutine(loadBuses(object())); }
};

void buildVehicleSwitchScene() {
    constexpr Vec3 kYardSize{400, 1, 400};
    addDrivingScene().add<BusLineUp>();
    Object& yard = Object::create("Yard");
    // The slab is 1 thick, so a centre at y = -0.5 puts its top at y = 0. Collider and mesh must
    // keep the same size, or the buses would not stand on the surface that is seen.
    yard.setPosition({0, -kYardSize.y / 2, 0});
    yard.add<BoxCollider>().setSize(kYardSize);
    MeshBuilder slab;
    slab.box({}, kYardSize);
    addRenderer(yard, slab.finish(), makeMaterial(Shader::Lit, Color::hex(0x77797c)));
}

} // namespace

void registerCameraExamples() {
    addExhibit("Cameras", addMonitorWall);
    Scenes::add("testeTrocaVeiculo", buildVehicleSwitchScene);
}

} // namespace vantor
