/*
 * Times whole frames of a town under heavy traffic. The entry scene runs first; then the traffic
 * settings are written, and only after that is the map loaded and given 600 steps. Road nodes near
 * the camera are gathered and parked cars set beside them. Each timed frame first sends pooled
 * cars and buses back to those nodes and then steps the engine, so the refilling is part of the
 * measured time.
 */
#include "content/Content.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/math/Random.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"
#include "traffic/parking/QENCarParkPool.h"
#include "traffic/waypoints/WaiPointQEN.h"

#include <benchmark/benchmark.h>

namespace vantor {
namespace {

/// Puts whatever is in the pools on random nodes near the camera.
void emptyPools(const std::vector<Ref<WaiPointQEN>>& nodes) {
    // The pool's size is read once at the start, so the loop ends even if a spawn leaves its car
    // in the pool.
    for (int i = Traffic::poolCar.size(); i > 0; --i) Random::shared().pick(nodes)->SpawnCarrosAgora();
    for (int i = Traffic::poolBuses.size(); i > 0; --i) Random::shared().pick(nodes)->SpawnCarrosAgoraCustom();
}

/// One whole frame of logic and physics in a town, with 100 cars, 10 buses and 300 parked cars. It includes the
/// map and the player's bus.
void FullTrafficFrame(benchmark::State& state) {
    const TempFolder data;
    Engine engine({.dataFolder = data.path()});
    registerContent();
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.step();
    };
    Scenes::load(0);
    run(10);
    QenPrefs::SetInt("maxCars", 100);
    QenPrefs::SetInt("maxBuses", 10);
    QenPrefs::SetInt("maxPeds", 0);
    QenPrefs::SetInt("porcentagemCarrosEstacionados", 100);
    QenPrefs::SetString("mapa", "Polo Industrial");
    Scenes::load("Polo Industrial");
    run(600);

    auto nodes = findComponents<WaiPointQEN>();
    // Drops nodes without a successor as well as distant ones, because the lookAt below needs
    // nextWayPoint to be set.
    std::erase_if(nodes, [](const Ref<WaiPointQEN>& node) {
        return !node->nextWayPoint ||
               distance(node->object().position(), QENCONTROL::transformCamera->position()) > 380;
    });
    if (nodes.empty()) return state.SkipWithError("no road near the camera");
    for (const auto& node : nodes) node->object().lookAt(node->nextWayPoint->position());
    // Runs until the pool gives null. The nodes must already face their successors, since the 6
    // units to the right are measured in the node's own frame. Two cars may draw the same node.
    while (const Ref<Object> car = QENCarParkPool::GetParkedCarFromPool()) {
        car->setPosition(Random::shared().pick(nodes)->object().toWorldPoint(kRight * 6.0f));
        car->setActive(true);
    }
    for (auto _ : state) {
        emptyPools(nodes);
        engine.step();
    }
    state.counters["vehicles"] = double(findComponents<NovoAI_SegueWaypoint>().size());
}
BENCHMARK(FullTrafficFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

} // namespace

} // namespace vantor
