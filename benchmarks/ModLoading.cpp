/*
 * Times the loading of a bus mod from its files: a sample bus, copied into the mods folder and
 * enlarged with generated meshes. Each pass loads the bus and steps the engine once. Then, with
 * the clock paused, it counts the triangles, destroys the bus and clears the mod cache, so that
 * the next pass does not find it filled.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/buses/Buses.h"
#include "content/mods/BaseBuses.h"
#include "core/VantorPaths.h"
#include "mods/DicCacheMods.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/files/Text.h"
#include "platform/render/Renderer.h"
#include "samples/SampleFiles.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

/// A sheet of 20,000 triangles.
MeshPtr sheet() {
    // 100 x 100 cells of two triangles make the 20,000; neighbouring cells share corners, so 101 x
    // 101 = 10,201 vertices are enough.
    constexpr std::uint32_t kCells = 100;
    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t row = 0; row <= kCells; ++row) {
        for (std::uint32_t column = 0; column <= kCells; ++column) {
            const auto here = std::uint32_t(mesh->vertices.size());
            mesh->vertices.push_back({.position = Vec3(column, 0, row) * 0.01f});
            // The last row and column only close the cells before them. A cell begun there would
            // index past the last vertex or join onto the next row.
            if (row == kCells || column == kCells) continue;
            const std::uint32_t ahead = here + kCells + 1;
            mesh->indices.insert(mesh->indices.end(), {here, ahead, here + 1, here + 1, ahead, ahead + 1});
        }
    }
    return mesh;
}

/// The rigid sample with 200,000 more triangles, from its files to a started bus, with no picture or sound cached.
void loadLargeMod(benchmark::State& state) {
    const TempFolder data;
    Engine engine({.dataFolder = data.path()});
    registerBuses();
    registerBaseBuses();
    VantorPaths::AssociaPastaMods();
    const std::string buses = VantorPaths::pastaModsBuses;
    std::filesystem::copy(Files::assetPath("../../samples/buses"), buses, std::filesystem::copy_options::recursive);
    samples::writeFile(buses + "Circular/large.3ds", samples::encode3ds({10, {"sheet SK1", sheet(), "trim.png"}}));
    const std::string list = buses + "Circular/models.txt";
    // Has to follow the copy, which brings the list. The new entry goes directly under its section
    // header.
    samples::writeFile(list, replaceAll(*Files::read(list), "[part1_3ds]\n", "[part1_3ds]\nmodel3=large.3ds\n"));

    for (auto _ : state) {
        const Ref<Object> bus =
            Object::create("loader").add<CarregaModBusV1>().LoadBusModV1("Circular.ini", "white.txt");
        engine.step();
        state.PauseTiming();
        int triangles = 0;
        for (const auto& renderer : bus->getAllInChildren<Renderer>()) triangles += renderer->mesh()->triangleCount();
        state.counters["triangles"] = triangles;
        bus->destroyNow();
        DicCacheMods::ClearCache();
        state.ResumeTiming();
    }
}
BENCHMARK(loadLargeMod)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantor
