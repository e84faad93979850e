/*
 * Measures map tiles in two ways: the time and heap that one tile's scenery takes when made by
 * itself, and the worst logic frame and heap growth of a flight over many tiles. The first calls
 * the scenery maker directly with a map's plan. The second starts a whole game, loads a small
 * scene with a camera and the tile manager, waits for the first tiles, and then moves the camera
 * along a route.
 */
#include "app/Game.h"
#include "content/maps/MapPlan.h"
#include "content/maps/network/Routes.h"
#include "content/maps/scenery/FinishedScenery.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/engine/Host.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"
#include "world/tiles/GerenciaTiles.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace vantor {
namespace {

// The id has to be that of a listed map, since the search result is dereferenced directly.
const MapDescription& mapCalled(const std::string& id) {
    return *std::ranges::find(mapDescriptions(), id, &MapDescription::id);
}

/// The worker thread's share of loading a tile, or of making its looks again as the camera nears.
void prepareTile(benchmark::State& state, const char* map, bool dense, TileCoord tile,
                 SceneryParts parts = SceneryParts::All) {
    // Made once outside the loop, so the time is that of the scenery alone.
    const MapPlanPtr plan = mapPlanOf(mapCalled(map));
    for (auto _ : state) {
        const float heapBefore = Host::heapMb();
        const FinishedScenery scenery = makeScenery(*plan, dense, tile, parts);
        // Read while the scenery is still alive, so the difference includes what the finished tile
        // holds. Each pass overwrites the counter, and the last one stands.
        state.counters["tile_mb"] = Host::heapMb() - heapBefore;
    }
}
BENCHMARK_CAPTURE(prepareTile, coastalTown, "litoral", false, {0, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(prepareTile, coastalTownLooks, "litoral", false, {0, 0}, SceneryParts::Looks)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(prepareTile, mountains, "litoral", false, {0, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(prepareTile, denseCity, "valverde", true, {0, 0})->Unit(benchmark::kMillisecond);

/// Carries the camera from the coast to the far end of the valley and back on the wall clock, sped up, and watches
/// the main thread (without drawing) and the heap while the tiles come and go.
void streamTiles(benchmark::State& state) {
    constexpr float kMetresASecond = 35;
    constexpr float kTimeScale = 15;
    const MapDescription& map = mapCalled("litoral");
    const Path road = routeOf(mapPlanOf(map)->network, {"", "Ubatuba", "Jacareí"});
    for (auto _ : state) {
        TempFolder data;
        Game game(Edition::Road, {.dataFolder = data.path(), .virtualClock = false});
        QenPrefs::SetString("mapa", "Litoral");
        QenPrefs::SetInt("usarDetalhesExtras1", 1);
        const float asked = Time::realNow();
        Scenes::add("Flight", [] {
            Object& camera = Object::create("Main Camera");
            camera.setTag(kMainCameraTag);
            camera.add<Camera>().farClip = 200;
            QENCONTROL::transformCamera = camera;
            Object::create("GerenciaTiles").add<GerenciaTiles>();
        });
        Scenes::load("Flight");
        while (!GerenciaTiles::jaCarregouCenaInicial) game.engine().step();
        state.counters["start_tile_s"] = Time::realNow() - asked;

        QENCONTROL::ehCameraInterna = true;
        Time::setScale(kTimeScale);
        float worstFrame = 0;
        // Both laps cover the same road, so a second figure well above the first means that memory
        // grows with each lap instead of levelling off. The worst frame is taken over both laps,
        // without the initial loading.
        for (const char* lap : {"heap_mb_after_one_lap", "heap_mb_after_two_laps"}) {
            const float began = Time::now();
            // A lap is there and back: on a road of 1000 m, 1500 m travelled puts the camera at
            // 500 m, on its way home. At 35 m per game second and 15 times the speed, it covers
            // 525 m per real second.
            for (float travelled = 0; travelled < 2 * road.length();
                 travelled = (Time::now() - began) * kMetresASecond) {
                Camera::main()->object().setPosition(road.at(pingPong(travelled, road.length())).position);
                game.engine().step();
                worstFrame = std::max(worstFrame, Engine::lastFrameCost().logicMs);
            }
            state.counters[lap] = Host::heapMb();
        }
        state.counters["worst_logic_ms"] = worstFrame;
    }
}
BENCHMARK(streamTiles)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

} // namespace vantor
