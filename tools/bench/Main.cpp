#include "app/Game.h"
#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "core/QenPrefs.h"
#include "menus/entry/QENCanvasStart.h"
#include "platform/engine/Host.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "playtest/Driver.h"
#include "playtest/TemporaryData.h"
#include "playtest/Trip.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

#include <chrono>
#include <fmt/core.h>

// Plays real trips in a real window, on the wall clock with the frame cap lifted, and prints "name value" lines.
namespace vantor {
namespace {

using Clock = std::chrono::steady_clock;

/// It starts in the map's biggest city, and crosses a tile's edge within a few minutes.
constexpr const char* kLine = "5504_ida";
constexpr float kOutOfTheStation = 400; ///< Metres.
constexpr float kMeasuredSeconds = 30;

float secondsSince(Clock::time_point moment) { return std::chrono::duration<float>(Clock::now() - moment).count(); }

void report(const char* name, float value) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
}

struct Measure {
    float fps = 0;
    float logicMs = 0;
    float worstFrameMs = 0;
};

class Trip {
public:
    explicit Trip(Engine& engine) : engine_(engine) {
        const auto confirmed = Clock::now();
        beginTrip("PAR1200", "Litoral", kLine);
        do engine_.step(true);
        while (!tripIsReady());
        loadSeconds = secondsSince(confirmed);
        Time::setFrameCap(0);
        Input::Feed::action("Camera 1", true); // Into the cab.
        Input::Feed::action("Camera 1", false);
        driver_.emplace();
        driver_->takeControls();
    }

    /// Drives until `done`. Game time may run faster than the wall clock, to cover ground.
    Measure drive(const std::function<bool(float seconds)>& done, float timeScale = 1) {
        Time::setScale(timeScale);
        Measure measure;
        int frames = 0;
        const auto began = Clock::now();
        for (; !done(secondsSince(began)) && !driver_->arrived(); ++frames) {
            driver_->step();
            engine_.step(true);
            const Engine::FrameCost cost = Engine::lastFrameCost();
            measure.logicMs += cost.logicMs;
            measure.worstFrameMs = std::max(measure.worstFrameMs, cost.logicMs + cost.drawMs);
        }
        Time::setScale(1);
        measure.fps = float(frames) / secondsSince(began);
        measure.logicMs /= float(std::max(frames, 1));
        return measure;
    }

    /// Leaves the bus station first.
    Measure driveInTown() {
        drive([](float) { return playerBus()->distPercorrida > kOutOfTheStation; }, 8);
        return drive([](float seconds) { return seconds > kMeasuredSeconds; });
    }

    float loadSeconds = 0;

private:
    Engine& engine_;
    std::optional<Driver> driver_;
};

void backToMenu(Engine& engine) {
    Scenes::load(0);
    for (int frame = 0; frame < 10; ++frame) engine.step(true);
}

void measureFirstRun(Engine& engine) {
    Trip trip(engine);
    report("trip_load_s", trip.loadSeconds);
    const Measure town = trip.driveInTown();
    report("fps_first_run", town.fps);
    report("logic_ms", town.logicMs);
    report("draws", float(Graphics::stats().draws));
    report("triangles", float(Graphics::stats().triangles));

    constexpr float kAcrossTwoTiles = 5000;
    report("worst_frame_ms",
           trip.drive([](float) { return playerBus()->distPercorrida > kAcrossTwoTiles; }, 6).worstFrameMs);
    report("rss_mb", Host::peakResidentMb());
    // What the drawing holds of it, at the end.
    report("texture_mb", Graphics::stats().textureMb);
    report("mesh_mb", Graphics::stats().meshMb);
}

/// The most of each that were out at once, so that the crowded row says what it measured.
struct Crowd {
    int cars = 0;
    int buses = 0;
    int pedestrians = 0;
    int aboard = 0;

    void count() {
        const auto out = [](const TrafficPool& pool) { return pool.filled() - pool.size(); };
        cars = std::max(cars, out(Traffic::poolCar));
        buses = std::max(buses, out(Traffic::poolBuses));
        pedestrians = std::max(pedestrians, out(Traffic::poolPeople));
        aboard = std::max(aboard, playerBus()->qtdePassageirosNoBusao);
    }
};

void measureCrowded(Engine& engine) {
    QenPrefs::SetInt("maxCars", 100);
    QenPrefs::SetInt("maxBuses", 10);
    QenPrefs::SetInt("maxPeds", 60);
    QenPrefs::SetInt("porcentagemPassageiros", 100);
    Trip trip(engine);
    Crowd crowd;
    trip.drive([](float) { return playerBus()->distPercorrida > kOutOfTheStation; }, 8);
    report("logic_ms_crowded", trip.drive([&](float seconds) {
                                       crowd.count();
                                       return seconds > kMeasuredSeconds;
                                   })
                                   .logicMs);
    report("crowded_cars", float(crowd.cars));
    report("crowded_buses", float(crowd.buses));
    report("crowded_pedestrians", float(crowd.pedestrians));
    report("crowded_aboard", float(crowd.aboard));
    const auto doors = findComponent<QENCtrlPortasPeds>();
    if (doors) report("crowded_places", float(doors->listaLugaresSentados.size() + doors->listaLugaresEmPe.size()));
}

void measureUltra(Engine& engine) {
    findComponent<QENCanvasStart>()->OpcoesUltra();
    QenPrefs::SetInt("resolucao", 0);
    report("fps_ultra", Trip(engine).driveInTown().fps);
}

} // namespace
} // namespace vantor

int main(int argc, char** argv) {
    using namespace vantor;
    const auto launched = Clock::now();
    const std::string_view only = argc > 1 ? argv[1] : "";
    const TemporaryData data;
    Game game(
        Edition::Road,
        {.dataFolder = data.path(), .display = DisplayMode::Window, .audio = AudioMode::Device, .virtualClock = false});
    game.engine().step(true);
    report("menu_s", secondsSince(launched));

    const std::pair<std::string_view, void (*)(Engine&)> measures[] = {
        {"first", measureFirstRun}, {"crowded", measureCrowded}, {"ultra", measureUltra}};
    for (const auto& [name, measure] : measures) {
        if (!only.empty() && only != name) continue;
        backToMenu(game.engine());
        measure(game.engine());
    }
}
