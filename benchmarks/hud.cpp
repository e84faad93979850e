/*
 * Times the painting of the driving HUD into batches of triangles. The scene is built with
 * telaAguarde hidden and CarregaBusNoInicio removed, and the engine advances a little before the
 * clock starts. The loop then paints the same interface again and again, with no engine step
 * between.
 */
#include "content/core/Preload.h"
#include "content/hud/DrivingHud.h"
#include "controls/QenMobileControls.h"
#include "mods/CarregaBusNoInicio.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineTest.h"

#include <benchmark/benchmark.h>

namespace vantor {
namespace {

/// Lays the HUD out and turns it into triangles, as every drawn frame does.
void PaintHud(benchmark::State& state) {
    const TempFolder data;
    Engine engine({.dataFolder = data.path()});
    addGameServices();
    buildWhole([] {
        Object& camera = Object::create("Main Camera");
        camera.add<Camera>();
        addDrivingHud(camera, Object::create("Sun")).telaAguarde->setActive(false);
        findComponent<CarregaBusNoInicio>()->destroy();
    });
    engine.advance(0.1f);

    UiSystem interface;
    std::vector<OverlayBatch> batches;
    for (auto _ : state) interface.paint(batches);
    state.counters["draws"] = double(batches.size());
    // Counts what the last paint left in the batches. Three points make a triangle, so a batch of
    // 300 points adds 100.
    for (const OverlayBatch& batch : batches) state.counters["triangles"] += double(batch.points.size() / 3);
}
BENCHMARK(PaintHud)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace vantor
