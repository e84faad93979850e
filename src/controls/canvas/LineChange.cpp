/*
 * Moves the player's bus to another line. A pick in the dropdown ends in ConfiguraNovaLinha, which
 * on a fixed map places the bus within the call, and on a continuous map starts a routine that
 * runs over several frames and may replace the loaded tiles. Both paths store the new line first
 * and then, if the toggle allows it, lift the bus, set its pose and set it down. While lifted, the
 * bus has kinematic bodies and its driving scripts are off. relocating_ keeps a second change from
 * starting while the routine runs.
 */
#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "controls/QenMobileControls.h"
#include "controls/Visibility.h"
#include "controls/bridges/VehicleStandardInputQen.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "controls/gps/StartPoints.h"
#include "controls/gps/rootEntrypoints.h"
#include "controls/gps/rootGPS.h"
#include "controls/gps/rootListaDeLinhas.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "passengers/Passageiros.h"
#include "platform/files/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/TaskQueue.h"
#include "platform/scene/Time.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "traffic/parking/QENCarParkPool.h"
#include "world/tiles/FloatingOrigin.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"
#include "world/tiles/SceneryWake.h"
#include "world/tiles/TileLoad.h"
#include "world/tiles/TripStart.h"

namespace vantor {
namespace {

constexpr const char* kNoChoice = "...";
constexpr float kRescueHeight = 3;

// The named object may not be in the scene, so callers have to check the result for null.
template <class T> Ref<T> componentOf(std::string_view objectName) {
    const Ref<Object> object = findObject(objectName);
    return object ? object->get<T>() : nullptr;
}

// The placeholder goes in first, so index 0 means that nothing is chosen and the first real name
// has index 1. AlterouDropEntrypoints relies on this.
void fill(const Ref<Dropdown>& list, const std::vector<std::string>& names) {
    if (!list) return;
    list->clearOptions();
    list->addOptions({kNoChoice});
    list->addOptions(names);
}

void showCurrentRoute() {
    for (const auto& routes : findComponents<rootGPS>()) routes->AtivaSoLinhaAtual();
}

// Looks the camera up on each call, and does nothing while there is no main camera.
void enableFloatingOrigin(bool enabled) {
    if (const auto camera = Camera::main()) enable(camera->object().get<FloatingOrigin>(), enabled);
}

/// Or the bus would arrive sliding the way that it was going before.
void bringToRest(Object& bus) {
    for (const auto& body : bus.getAllInChildren<RigidBody>()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
}

/// No physics step comes while the game is paused.
Wait letPhysicsSettle() { return Time::scale() > 0 ? physicsStep() : nextFrame(); }

Ref<QENTile> findTile(const std::string& name) {
    for (const auto& tile : findComponents<QENTile>())
        if (tile->object().name() == name) return tile;
    return {};
}

/// Until the tile is in its place, or its load has been given up.
Routine awaitTile(std::string name) {
    // Both conditions are read again each frame. Once ChecaSeJaTaCarregada gives false the loop
    // ends even without a tile, so the caller has to look with findTile afterwards.
    while (GerenciaTiles::ChecaSeJaTaCarregada(name) && !(findTile(name) && findTile(name)->jaEncaixouOTile))
        co_await nextFrame();
}

Routine loadStartTile(std::string name) {
    Log::error("vai carregar a cena nova {}", name);
    TileLoad load(name);
    co_await load.run();
    if (load.tile()) load.keep();
}

} // namespace

// Serves the fixed maps, as AtualizaListaDeLinhasNoCombo serves the continuous one. Both fill the
// same dropdown, and each returns early on the other's kind of map, so they do not overwrite each
// other's names.
void QenMobileControls::LocalizaEntrypoints() {
    if (QENCONTROL::EhMapaContinuo()) return;
    scriptEntrypoints = componentOf<rootEntrypoints>("Entrypoints");
    std::vector<std::string> names;
    if (scriptEntrypoints)
        for (const auto& start : scriptEntrypoints->entrypointsFilhos)
            if (start) names.push_back(start->name());
    fill(dropEntrypoints, names);
}

void QenMobileControls::AtualizaListaDeLinhasNoCombo() {
    if (!QENCONTROL::EhMapaContinuo()) return;
    scriptListsaDeLinhas = componentOf<rootListaDeLinhas>("LISTADELINHAS");
    // With no list in the scene an empty vector is passed, which leaves just the placeholder
    // instead of the names from before.
    fill(dropEntrypoints, scriptListsaDeLinhas ? scriptListsaDeLinhas->tdsAsLinhas : std::vector<std::string>());
}

void QenMobileControls::AlterouDropEntrypoints() {
    // Index 0 is the placeholder, not a line. This test also ends a second call at once, should
    // the reset to 0 below be reported as a change.
    if (!dropEntrypoints || !textoEntrypoint || dropEntrypoints->index() == 0) return;
    ConfiguraNovaLinha(std::string(textoEntrypoint->text));
    dropEntrypoints->setIndex(0);
}

void QenMobileControls::ConfiguraNovaLinha(const std::string& name) {
    // A request that comes while the bus is being moved is dropped, not queued.
    if (relocating_ || !busaoJogador) return;
    if (!QENCONTROL::EhMapaContinuo()) return changeLineOnFixedMap(name);
    if (!scriptListsaDeLinhas) return;
    const auto& lines = scriptListsaDeLinhas->tdsAsLinhas;
    const auto& tiles = scriptListsaDeLinhas->tdsOsTilesDasLinhas;
    const auto index = std::ranges::find(lines, name) - lines.begin();
    // The two lists run in parallel: the line at index 2 starts in the tile at index 2. An unknown
    // name gives the size of the line list, so with three lines the index is 3 and the first test
    // stops it. The second test covers a tile list that is shorter than the line list.
    if (index >= std::ssize(lines) || index >= std::ssize(tiles)) return Log::error("Linha inexistente: {}", name);
    startRoutine(MoveOBusaoNoMapaContinuo(name, tiles[index]));
}

// Changes nothing when the name is unknown, so a failed request leaves the current start point
// active. If two start points share a name, the first one is taken and the other is switched off,
// since the loop compares objects and not names.
Ref<Object> QenMobileControls::AtivaSoEsseEntrypoint(const std::string& name) {
    if (!scriptEntrypoints) return {};
    const auto& starts = scriptEntrypoints->entrypointsFilhos;
    const auto chosen = std::ranges::find_if(starts, [&](const auto& start) { return start && start->name() == name; });
    if (chosen == starts.end()) return {};
    for (const auto& start : starts) setActive(start, start == *chosen);
    return *chosen;
}

void QenMobileControls::DestroiTodosOsPassageirosDoBusaoAtual() {
    if (!busaoJogador) return;
    for (const auto& passenger : busaoJogador->getAllInChildren<Passageiros>())
        if (passenger) passenger->AcabouDeSair();
}

// The start point is looked up first, so an unknown name is reported before any preference is
// written. With the toggle off the line, sign and route still change, but the bus stays where it
// is.
void QenMobileControls::changeLineOnFixedMap(const std::string& name) {
    const Ref<Object> start = AtivaSoEsseEntrypoint(name);
    if (!start) return Log::error("Linha inexistente: {}", name);
    Log::info("{}", name);
    adoptLine(name);
    showCurrentRoute();
    if (!movesBusToNewLine()) return;
    liftBus();
    busaoJogador->setPose(start->position(), start->rotation());
    setBusDown();
}

// The strings are taken by value because the routine lives on after its caller has returned;
// references could be left dangling at the first wait.
Routine QenMobileControls::MoveOBusaoNoMapaContinuo(std::string lugarPraColocar, std::string cenaNovaTile) {
    relocating_ = true;
    enableFloatingOrigin(false);
    Log::info("Vai mover o continuo pra {}", lugarPraColocar);
    QenPrefs::SetString("tileQueTemOEntryPoint", cenaNovaTile);
    adoptLine(lugarPraColocar);
    if (movesBusToNewLine()) co_await carryBusTo(lugarPraColocar, cenaNovaTile);
    showCurrentRoute();
    TaskQueue::post(QENCONTROL::AtualizaLuzesDaRua);
    enableFloatingOrigin(true);
    // One more frame passes with the floating origin on again before another line change is let
    // in.
    co_await nextFrame();
    relocating_ = false;
}

Routine QenMobileControls::carryBusTo(std::string startPoint, std::string tileName) {
    // Until the camera has followed the bus there, or the scenery that it is about to see would go back to sleep.
    const ScopeGuard forget([] { SceneryWake::expect({}); });
    liftBus();
    // This comes before the bus is made inactive, so that a camera hanging under the bus is not
    // switched off with it.
    if (const auto camera = Camera::main()) camera->object().setParent(nullptr);
    busaoJogador->setActive(false);

    co_await awaitTile(tileName);
    // Tiles are replaced only if the wanted one is still absent after the wait and has a scene to
    // load. Without a scene the present tiles stay, as there is nothing to put in their place.
    const bool replacesTiles = !findTile(tileName) && Scenes::exists(GerenciaTiles::sceneOf(tileName));
    if (replacesTiles) {
        MostraTelaEspera(true);
        co_await unloadAllTiles();
        co_await loadStartTile(tileName);
        co_await letPhysicsSettle();
    }

    // Searched for only now, because the start point may have come with the tile that was just
    // loaded.
    const Ref<Object> start = findStartPoint(startPoint);
    if (!start) Log::error("Faltou o entrypoint {}", startPoint);
    if (start) co_await awaitSceneryAround(start->position(), replacesTiles);
    if (replacesTiles) MostraTelaEspera(false);
    // Frames have passed since the bus was lifted, so it is checked again. Without a start point
    // the bus is put 3 units above the origin of the new tile, or, if the tiles were kept, it
    // reappears where it was.
    if (busaoJogador && start)
        busaoJogador->setPose(start->position(), start->rotation());
    else if (const auto tile = findTile(tileName); busaoJogador && tile && replacesTiles)
        busaoJogador->setPose(tile->object().position() + kUp * kRescueHeight, {}); // Its old ground has gone.
    // Lets a step pass at the new place before setBusDown makes the bus active and frees its
    // bodies.
    co_await letPhysicsSettle();
    setBusDown();
    if (scriptMouseOrbit) scriptMouseOrbit->CameraF3();
    co_await nextFrame();
}

// The screen is raised only if the scenery is not ready one frame after it was asked for, so a
// short move shows none. A screen that the caller has put up is left for the caller to take down.
Routine QenMobileControls::awaitSceneryAround(Vec3 place, bool waitScreenIsUp) {
    SceneryWake::expect(place);
    co_await nextFrame();
    if (SceneryWake::ready()) co_return;
    if (!waitScreenIsUp) MostraTelaEspera(true);
    while (!SceneryWake::ready()) co_await nextFrame();
    if (!waitScreenIsUp) MostraTelaEspera(false);
}

bool QenMobileControls::movesBusToNewLine() const { return tgPodeMoverOBusao && tgPodeMoverOBusao->isOn(); }

void QenMobileControls::adoptLine(const std::string& name) {
    QenPrefs::SetString("entrypoint", name);
    QENCONTROL::entryPointEscolhido = name;
    showSign(kAutomaticSign);
}

// Passengers leave first, so that none are carried along to the new line.
void QenMobileControls::liftBus() {
    DestroiTodosOsPassageirosDoBusaoAtual();
    if (scriptControlesBus) scriptControlesBus->SetRigidBodiesAsKinematic(true);
    enableDrivingScripts(false);
}

// Undoes liftBus in a fixed order: the bus becomes active, its velocities are cleared, and only
// then are its bodies given back to physics. AcertaUltimaPosicao comes last, when the new pose is
// final.
void QenMobileControls::setBusDown() {
    enableDrivingScripts(true);
    setActive(busaoJogador, true);
    if (busaoJogador) bringToRest(*busaoJogador);
    QENCarParkPool::podeSpawnarPertoPqReposicionouOBus = true;
    if (!scriptControlesBus) return;
    scriptControlesBus->SetRigidBodiesAsKinematic(false);
    scriptControlesBus->AcertaUltimaPosicao();
}

void QenMobileControls::enableDrivingScripts(bool enabled) {
    enable(scriptMouseOrbit, enabled);
    enable(scriptControlesBus, enabled);
    enable(scriptPortas, enabled);
    // The two scripts below sit on the bus itself and are fetched from the current one each time,
    // so they are skipped when there is no bus.
    if (!busaoJogador) return;
    enable(busaoJogador->get<ClassicVehicle>(), enabled);
    enable(busaoJogador->get<VehicleStandardInputQen>(), enabled);
}

} // namespace vantor
