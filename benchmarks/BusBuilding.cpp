#include <benchmark/benchmark.h>

#include "content/buses/player/PlayerBus.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Resources.h"
#include "support/EngineTest.h"
#include "support/Ground.h"

namespace vantor {
namespace {

/// From the description to a started bus on its wheels, with nothing cached: geometry, meshes, objects and sounds.
void buildBus(benchmark::State& state, const char* code) {
    const TempFolder data;
    Engine engine({.dataFolder = data.path()});
    addGround();
    for (auto _ : state) {
        Ref<Object> bus;
        const BusKit kit(*findBusDescription(code), BusKit::Detail::Full);
        buildWhole([&] {
            bus = Object::create(code);
            buildPlayerBus(*bus, kit);
        });
        engine.step();
        state.PauseTiming();
        bus->destroyNow();
        Resources::releaseUnused();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(buildBus, coach, "PAR1200")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildBus, articulated, "MiBRTUDA")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantor
