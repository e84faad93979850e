/*
 * Builds the world that the HUD tests run in: a bus, a map and its lines, each put together by a
 * scene builder that runs when its scene is loaded. The constructor registers the menu and stores
 * which map and start point to use; loadTrip registers the bus and the map for the wanted rig and
 * asks for the map; startTrip then lets time pass until the bus is ready. The line names tie it
 * together, as routes, start points and the stored preference must all use the same ones.
 */
#include "controls/HudTest.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "bus/signs/TrocaItinerario.h"
#include "content/core/Preload.h"
#include "content/hud/DrivingHud.h"
#include "controls/bridges/ModularInputQen.h"
#include "controls/bridges/VehicleStandardInputQen.h"
#include "controls/gps/LineRendererGPS.h"
#include "controls/gps/rootEntrypoints.h"
#include "controls/gps/rootGPS.h"
#include "controls/gps/rootListaDeLinhas.h"
#include "core/QENCONTROL.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/vehicle/modular/ModularDeviceInput.h"
#include "platform/vehicle/rig/RigBuilder.h"
#include "sound/VehicleAudioQen.h"
#include "support/Ground.h"
#include "support/TestRigs.h"
#include "world/tiles/FloatingOrigin.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"

namespace vantor {
namespace {

// Matched by index with the tile names in addTiles, so both lists must keep the same order and
// length.
const std::vector<std::string> kLines = {"Norte", "Sul", "Perdida"};

void buildBus(bool classic, bool manual) {
    const RigLayout layout = makeTestRig(RigShape::CityBus);
    Object& root = *layout.sections.front().object;
    root.setName("zok");
    root.setTag("Player");
    auto& bus = root.add<QENControlesBus>();
    bus.corpoRigido = root.get<RigidBody>();
    bus.ehCambioManual = manual;
    bus.qtdePortasDireitas = 2;
    bus.qtdePortasEsquerdas = 1;
    Object& anchors = root.addChild("CamPos");
    // addChild returns the new child, so the chain yields the innermost object and the camera
    // anchor is "Motorista", not the head above it.
    bus.posicaoCamF1 = anchors.addChild("CabecaMotorista", {-0.7f, 2.2f, 5}).addChild("Motorista");
    anchors.addChild("Tras", {0, 2.4f, -5});
    bus.posicaoCamBotoesPainel = {anchors.addChild("Painel1"), anchors.addChild("Painel2")};
    root.add<QENCtrlPortasPeds>();
    root.add<TrocaItinerario>();
    if (classic) {
        addClassicRig(layout);
        root.add<VehicleAudioQen>();
        root.add<VehicleStandardInputQen>();
        // The classic bus is complete here; what follows sets up the modular gearbox and its
        // input.
        return;
    }
    bus.scriptCarroTipo = tipoControleCarro::Modular;
    addModularRig(layout).driven->gearbox.type = manual ? GearboxType::Manual : GearboxType::Automatic;
    root.add<ModularInputQen>();
    // Starts switched off, so that the ordinary input drives the bus until a vendor wheel scheme
    // enables it.
    root.add<ModularDeviceInput>().setEnabled(false);
}

void addRoutes() {
    Object& root = Object::create("Rotas");
    auto& routes = root.add<rootGPS>();
    for (const std::string& line : kLines) {
        // The routes lie far from the start points, so the bus does not begin on one. Each has two
        // children 100 apart, the points its line is drawn through.
        Object& route = root.addChild(line, {900, 0, 900});
        route.add<LineRendererGPS>();
        route.addChild("a");
        route.addChild("b", {0, 0, 100});
        routes.tdsAsLinhas.emplace_back(route);
    }
}

/// The tile of the line "Perdida" lacks its start point.
void addTiles() {
    Object::create("Tiles").add<GerenciaTiles>();
    auto& list = Object::create("LISTADELINHAS").add<rootListaDeLinhas>();
    list.tdsAsLinhas = kLines;
    list.tdsOsTilesDasLinhas = {"0x0", "9x9", "5x5"};
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        // The name and index are copied into the builder because it runs when the tile is loaded,
        // long after this loop has ended.
        Scenes::add("Mapa_" + list.tdsOsTilesDasLinhas[i], [i, name = list.tdsOsTilesDasLinhas[i]] {
            Object& tile = Object::create(name);
            tile.add<QENTile>();
            addGround().object().setParent(tile);
            // Start points are 100 apart: "Norte" at 0 and "Sul" at 100. Tests tell from the bus's
            // x which line it was put on.
            if (i < 2) tile.addChild(kLines[i], {100 * float(i), 0, 0});
        });
    }
}

void addStartPoints() {
    addGround();
    Object& root = Object::create("Entrypoints");
    root.add<rootEntrypoints>().entrypointsFilhos = {root.addChild("Norte"), root.addChild("Sul", {100, 0, 0})};
}

void buildMap(bool tiled) {
    Object& camera = Object::create("Main Camera");
    camera.setTag(kMainCameraTag);
    camera.add<Camera>();
    auto& sun = Object::create("Sol").add<Light>();
    camera.add<QENCONTROL>().lampadaSol = sun;
    addRoutes();
    if (tiled) camera.add<FloatingOrigin>();
    // A map has either tiles that carry their own start points and ground, or one fixed ground
    // with all start points, never both.
    tiled ? addTiles() : addStartPoints();
    addDrivingHud(camera, sun.object());
}

} // namespace

HudTest::HudTest() {
    addGameServices();
    Scenes::add("Menu", [] {});
    Scenes::setIndexed({"Menu"});
    QenPrefs::SetString("mapa", "Mapa");
    QenPrefs::SetString("entrypoint", "Norte");
    // These three must agree: "Norte" is the line whose start point lies in tile "0x0". Tests that
    // want another start overwrite them before the trip.
    QenPrefs::SetString("tileQueTemOEntryPoint", "0x0");
}

void HudTest::startTrip(Rig rig, bool tiled) {
    loadTrip(rig, tiled);
    engine.advance(6);
}

void HudTest::loadTrip(Rig rig, bool tiled) {
    // Registered anew on every call, so a second trip in the same test can ask for a different
    // rig. Nothing is built until the scene is loaded.
    Scenes::add("zok", [rig] { buildBus(rig == Rig::Classic, rig == Rig::Manual); });
    Scenes::add("Mapa", [tiled] { buildMap(tiled); });
    Scenes::load("Mapa");
}

void HudTest::selectDrive() {
    // The key toggles the brake, so pressing it while the brake is off would apply it.
    if (bus().freioDeMaoAtivado) type(Key::Period);
    type(Key::M);
}

// A name that matches nothing counts as not shown, so after renaming an object, checks that it is
// hidden would pass for the wrong reason.
bool HudTest::shown(std::string_view name) const { return bool(findObject(name)); }

// Reads the modular vehicle directly, so it is meant for trips without Rig::Classic.
int HudTest::inputItem(int item) const { return busObject().get<ModularVehicle>()->data.get(Channel::Input, item); }

} // namespace vantor
