#include "app/Game.h"
#include "bus/QENControlesBus.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "controls/QenMobileControls.h"
#include "controls/gps/StartPoints.h"
#include "controls/gps/rootListaDeLinhas.h"
#include "core/QenPrefs.h"
#include "menus/entry/QENCanvasStart.h"
#include "passengers/walkers/WaiPointPeds.h"
#include "platform/engine/FrameNotes.h"
#include "platform/engine/Host.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "playtest/Driver.h"
#include "playtest/TemporaryData.h"
#include "playtest/Trip.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/waypoints/WaiPointQEN.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

// Plays real trips in a real window, on the wall clock with the frame cap lifted, and prints "name value" lines.
namespace vantor {
namespace {

using Clock = std::chrono::steady_clock;

/// It starts in the map's biggest city, and crosses a tile's edge within a few minutes.
constexpr const char* kLine = "5504_ida";
constexpr float kOutOfTheStation = 400; ///< Metres.
constexpr float kMeasuredSeconds = 30;

float secondsSince(Clock::time_point moment) { return std::chrono::duration<float>(Clock::now() - moment).count(); }

/// What this thread has spent on the processor.
double threadSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

/// What the graphics driver's own thread has spent, where it takes the calls on one (Mesa names it "…:gl0").
double driverThreadSeconds() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (!name.ends_with(":gl0")) continue;
        std::ifstream stat(task.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // The fields after the name, which may hold spaces, start past its closing bracket.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
        long userTicks = 0;
        long systemTicks = 0;
        fields >> userTicks >> systemTicks;
        return double(userTicks + systemTicks) / double(sysconf(_SC_CLK_TCK));
    }
    return 0;
}

void report(const char* name, float value) {
    fmt::print("{} {:.2f}\n", name, value);
    std::fflush(stdout);
}

/// A slow frame and what took its time.
struct SlowFrame {
    float ms = 0;
    std::int64_t frame = 0;
    float second = 0; ///< Into the drive, on the wall clock.
    std::string pieces;

    /// On standard error, beside the figures.
    void explain(std::string_view what) const {
        fmt::print(stderr, "{}: {:.1f} ms in frame {}, {:.1f} s into its drive: {}\n", what, ms, frame, second, pieces);
    }
};

/// The few slowest frames by some cost, the slowest first.
class SlowFrames {
public:
    void keep(float ms, float second) {
        constexpr float kPieceWorthNamingMs = 2;
        if (frames_.size() == kKept && ms <= frames_.back().ms) return;
        keep({ms, Time::frame(), second, FrameNotes::describe(FrameNotes::lastFrame(), kPieceWorthNamingMs)});
    }

    void add(const SlowFrames& other) {
        for (const SlowFrame& slow : other.frames_) keep(slow);
    }

    void explain(std::string_view what) const {
        for (const SlowFrame& slow : frames_) slow.explain(what);
    }

private:
    static constexpr std::size_t kKept = 5;

    void keep(SlowFrame slow) {
        if (frames_.size() == kKept && slow.ms <= frames_.back().ms) return;
        if (frames_.size() == kKept) frames_.pop_back();
        frames_.insert(std::ranges::upper_bound(frames_, slow.ms, std::greater{}, &SlowFrame::ms), std::move(slow));
    }

    std::vector<SlowFrame> frames_;
};

/// Where the time of an average frame went, by the pieces of the loop and of the drawing.
class AverageFrame {
public:
    void add(const std::vector<FrameNotes::Note>& notes) {
        constexpr int kDeepest = 3;
        ++frames_;
        std::vector<std::string> path; // Of the note and the pieces it sits in.
        for (const FrameNotes::Note& note : notes) {
            if (note.ms < 0 || note.depth > kDeepest) continue;
            path.resize(std::size_t(note.depth));
            path.push_back(note.what);
            auto found = std::ranges::find(paths_, path);
            if (found == paths_.end()) {
                found = paths_.insert(paths_.end(), path);
                sums_.push_back({note.what, note.source, 0, note.depth});
            }
            sums_[std::size_t(found - paths_.begin())].ms += note.ms;
        }
    }

    std::string describe() const {
        auto average = sums_;
        for (FrameNotes::Note& note : average) note.ms /= float(std::max(frames_, 1));
        constexpr float kWorthNamingMs = 0.2f;
        return FrameNotes::describe(average, kWorthNamingMs);
    }

private:
    std::vector<std::vector<std::string>> paths_;
    std::vector<FrameNotes::Note> sums_; ///< In the order in which they first came, beside their paths.
    int frames_ = 0;
};

struct Measure {
    float fps = 0;
    float logicMs = 0;
    float worstFrameMs = 0;
    SlowFrames slowest;
    SlowFrames slowestLogic; ///< By the frame's cost less its drawing, which a busy machine swells less.
    AverageFrame average;
    std::vector<float> frameMs;
    std::vector<SlowFrame> streaming; ///< Every frame in which a tile came or went, or the origin shifted.

    void count(const Engine::FrameCost& cost, float second) {
        const float ms = cost.logicMs + cost.drawMs;
        worstFrameMs = std::max(worstFrameMs, ms);
        frameMs.push_back(ms);
        slowest.keep(ms, second);
        slowestLogic.keep(cost.logicMs, second);
        average.add(FrameNotes::lastFrame());
        const auto isStreaming = [](const FrameNotes::Note& note) {
            return note.what.starts_with("place ") || note.what.starts_with("unload ") || note.what == "origin shift" ||
                   note.what == "scenery placed";
        };
        if (std::ranges::any_of(FrameNotes::lastFrame(), isStreaming))
            streaming.push_back({ms, Time::frame(), second, FrameNotes::describe(FrameNotes::lastFrame(), 0.5f)});
    }

    /// Takes in the frames of a later drive.
    void add(const Measure& later) {
        worstFrameMs = std::max(worstFrameMs, later.worstFrameMs);
        frameMs.insert(frameMs.end(), later.frameMs.begin(), later.frameMs.end());
        slowest.add(later.slowest);
        slowestLogic.add(later.slowestLogic);
        streaming.insert(streaming.end(), later.streaming.begin(), later.streaming.end());
    }

    void explain(std::string_view name) {
        if (frameMs.empty()) return;
        std::ranges::nth_element(frameMs, frameMs.begin() + std::ssize(frameMs) / 2);
        fmt::print(stderr, "{}: the median frame took {:.1f} ms\n", name, frameMs[frameMs.size() / 2]);
        slowest.explain(name);
        slowestLogic.explain(fmt::format("{} (logic)", name));
        for (const SlowFrame& frame : streaming) frame.explain(fmt::format("{} (streaming)", name));
    }
};

class Trip {
public:
    explicit Trip(Engine& engine) : engine_(engine) {
        const auto confirmed = Clock::now();
        beginTrip("PAR1200", "Litoral", kLine);
        const auto startTileIsIn = [] {
            return std::ranges::any_of(findComponents<QENTile>(), [](auto& tile) { return !tile->ehCenaDeDetalhes; });
        };
        do {
            engine_.step(true);
            if (!startTileSeconds && startTileIsIn()) startTileSeconds = secondsSince(confirmed);
        } while (!tripIsReady());
        loadSeconds = secondsSince(confirmed);
        Time::setFrameCap(0);
        Input::Feed::action("Camera 1", true); // Into the cab.
        Input::Feed::action("Camera 1", false);
        driver_.emplace();
        driver_->takeControls();
    }

    /// Drives until `done`. Game time may run faster than the wall clock, to cover ground. Once the driver has given
    /// up, the bus stands where it is, and each drive lasts as long as a measurement.
    Measure drive(const std::function<bool(float seconds)>& done, float timeScale = 1) {
        Time::setScale(timeScale);
        Measure measure;
        int frames = 0;
        const auto began = Clock::now();
        const auto going = [&] {
            if (!driver_) return secondsSince(began) < kMeasuredSeconds;
            return !done(secondsSince(began)) && !driver_->arrived();
        };
        for (; going(); ++frames) {
            if (driver_) steer();
            engine_.step(true);
            const Engine::FrameCost cost = Engine::lastFrameCost();
            measure.logicMs += cost.logicMs;
            measure.count(cost, secondsSince(began));
        }
        Time::setScale(1);
        measure.fps = float(frames) / secondsSince(began);
        measure.logicMs /= float(std::max(frames, 1));
        return measure;
    }

    /// Lets the game run with nobody at the wheel.
    Measure idle(float seconds) {
        if (driver_) driver_->releaseControls();
        Measure measure;
        const auto began = Clock::now();
        while (secondsSince(began) < seconds) {
            engine_.step(true);
            measure.count(Engine::lastFrameCost(), secondsSince(began));
        }
        return measure;
    }

    /// Leaves the bus station first.
    Measure driveInTown() {
        drive([](float) { return playerBus()->distPercorrida > kOutOfTheStation; }, 8);
        return drive([](float seconds) { return seconds > kMeasuredSeconds; });
    }

    float loadSeconds = 0;
    float startTileSeconds = 0; ///< From the line confirmed to its first tile in place.

private:
    void steer() {
        try {
            driver_->step();
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "The driver gives up, and the bus stands from here: {}\n", error.what());
            driver_.reset();
        }
    }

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
    report("start_tile_s", trip.startTileSeconds);
    // Every frame of the trip counts for the worst: the first tiles come and go while the bus is still in town.
    Measure whole = trip.drive([](float) { return playerBus()->distPercorrida > kOutOfTheStation; }, 8);
    const Measure town = trip.drive([](float seconds) { return seconds > kMeasuredSeconds; });
    whole.add(town);
    report("fps_first_run", town.fps);
    fmt::print(stderr, "fps_first_run: the average frame: {}\n", town.average.describe());
    report("logic_ms", town.logicMs);
    report("draws", float(Graphics::stats().draws));
    report("triangles", float(Graphics::stats().triangles));

    constexpr float kAcrossTwoTiles = 5000;
    whole.add(trip.drive([](float) { return playerBus()->distPercorrida > kAcrossTwoTiles; }, 6));
    report("worst_frame_ms", whole.worstFrameMs);
    whole.explain("worst_frame_ms");
    report("rss_mb", Host::peakResidentMb());
    // What the drawing holds of it, at the end.
    report("texture_mb", Graphics::stats().textureMb);
    report("mesh_mb", Graphics::stats().meshMb);
}

/// The spawn points alone keep only some 30 cars within the spawning ring of a town. This brings the traffic up to
/// the crowded row's figures through the same spawning calls, onto the road and pavement nodes around the camera, so
/// that the real drivers and walkers carry the load.
class Crowd {
public:
    static constexpr int kCars = 100;
    static constexpr int kBuses = 10;
    static constexpr int kPedestrians = 60;

    void topUp() {
        if (Time::frame() % kFramesToListNodes == 0) listNodes();
        if (out(Traffic::poolCar) < kCars) placeVehicle(Traffic::QENSpawnCarroAgora);
        if (out(Traffic::poolBuses) < kBuses) placeVehicle(Traffic::QENSpawnBusaoAgora);
        if (out(Traffic::poolPeople) < kPedestrians) placeWalker();
    }

    /// The fewest of each that were out at once while it counted, and the cars out on average.
    struct Tally {
        int cars = INT_MAX;
        int buses = INT_MAX;
        int pedestrians = INT_MAX;
        int aboard = INT_MAX;
        double carsSummed = 0;
        int counts = 0;

        void count() {
            carsSummed += out(Traffic::poolCar);
            ++counts;
            cars = std::min(cars, out(Traffic::poolCar));
            buses = std::min(buses, out(Traffic::poolBuses));
            pedestrians = std::min(pedestrians, out(Traffic::poolPeople));
            aboard = std::min(aboard, playerBus()->qtdePassageirosNoBusao);
        }
    };

private:
    static constexpr int kFramesToListNodes = 30;
    static constexpr float kNearest = 120;  ///< Out of the driver's way.
    static constexpr float kFarthest = 380; ///< Within the ring in which traffic stays.

    static int out(const TrafficPool& pool) { return pool.filled() - pool.size(); }

    static bool inRing(const WaypointNode& node) {
        const float gap = distance(node.object().position(), Camera::main()->object().position());
        return gap > kNearest && gap < kFarthest && node.nextWayPoint && !node.isChainEnd();
    }

    template <class Node> static std::vector<Ref<Node>> nodesInRing() {
        auto nodes = findComponents<Node>();
        std::erase_if(nodes, [](const Ref<Node>& node) { return !inRing(*node); });
        return nodes;
    }

    void listNodes() {
        roads_ = nodesInRing<WaiPointQEN>();
        pavements_ = nodesInRing<WaiPointPeds>();
    }

    /// A node with nothing of that tag within `clearance`, if one turns up in a few tries.
    template <class Node>
    static Ref<Node> freeNode(const std::vector<Ref<Node>>& nodes, std::string_view tag, float clearance) {
        constexpr int kTries = 4;
        if (nodes.empty()) return {};
        const auto taken = findAllTagged(tag);
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Ref<Node>& node = nodes[std::size_t(Random::range(0, int(nodes.size())))];
            if (!node) continue;
            const Vec3 at = node->object().position();
            if (std::ranges::none_of(taken, [&](const Ref<Object>& other) {
                    return other && distance(other->position(), at) < clearance;
                }))
                return node;
        }
        return {};
    }

    static Quat facingNext(const WaypointNode& node) {
        return lookRotation(node.nextWayPoint->position() - node.object().position());
    }

    void placeVehicle(void (*spawn)(Vec3, Quat, const Ref<Object>&)) {
        constexpr float kCarLength = 14;
        if (const auto node = freeNode(roads_, Traffic::strTagAIBus, kCarLength))
            spawn(node->object().position(), facingNext(*node), node->nextWayPoint);
    }

    void placeWalker() {
        constexpr float kStride = 2;
        if (const auto node = freeNode(pavements_, Traffic::strTagPeds, kStride))
            Traffic::QENSpawnPedAgora(node->object().position(), facingNext(*node), node->nextWayPoint);
    }

    std::vector<Ref<WaiPointQEN>> roads_;
    std::vector<Ref<WaiPointPeds>> pavements_;
};

void measureCrowded(Engine& engine) {
    QenPrefs::SetInt("maxCars", Crowd::kCars);
    QenPrefs::SetInt("maxBuses", Crowd::kBuses);
    QenPrefs::SetInt("maxPeds", Crowd::kPedestrians);
    QenPrefs::SetInt("porcentagemPassageiros", 100);
    Trip trip(engine);
    Crowd crowd;
    trip.drive([](float) { return playerBus()->distPercorrida > kOutOfTheStation; }, 8);
    constexpr float kFillingSeconds = 10;
    trip.drive([&](float seconds) {
        crowd.topUp();
        return seconds > kFillingSeconds;
    });
    Crowd::Tally fewest;
    const Measure crowded = trip.drive([&](float seconds) {
        crowd.topUp();
        fewest.count();
        return seconds > kMeasuredSeconds;
    });
    report("logic_ms_crowded", crowded.logicMs);
    fmt::print(stderr, "logic_ms_crowded: the average frame: {}\n", crowded.average.describe());
    report("crowded_cars", float(fewest.cars));
    report("crowded_cars_mean", float(fewest.carsSummed / std::max(fewest.counts, 1)));
    report("crowded_buses", float(fewest.buses));
    report("crowded_pedestrians", float(fewest.pedestrians));
    report("crowded_aboard", float(fewest.aboard));
    const auto doors = findComponent<QENCtrlPortasPeds>();
    if (doors) report("crowded_places", float(doors->listaLugaresSentados.size() + doors->listaLugaresEmPe.size()));
}

/// Moves the bus to the start of a line on another tile, one that is loaded already: its scenery has gone to sleep
/// out there and must come back while the player waits.
void measureRelocation(Engine& engine) {
    Trip trip(engine);
    trip.drive([](float) { return playerBus()->distPercorrida > kOutOfTheStation; }, 8);
    const auto list = findComponent<rootListaDeLinhas>();
    const std::string here = QenPrefs::GetString("tileQueTemOEntryPoint", "");
    const auto loadedElsewhere = [&](std::size_t line) {
        const std::string& tile = list->tdsOsTilesDasLinhas[line];
        return tile != here && Scenes::isLoaded(GerenciaTiles::sceneOf(tile));
    };
    constexpr float kNeighboursSeconds = 60;
    const auto began = Clock::now();
    std::size_t line = 0;
    for (; !loadedElsewhere(line) && secondsSince(began) < kNeighboursSeconds;) {
        engine.step(true);
        line = (line + 1) % list->tdsAsLinhas.size();
    }
    if (!loadedElsewhere(line)) {
        fmt::print(stderr, "No neighbouring tile with a line came in\n");
        return;
    }
    QenMobileControls::instance->ConfiguraNovaLinha(list->tdsAsLinhas[line]);
    constexpr float kRelocationSeconds = 8;
    Measure relocation = trip.idle(kRelocationSeconds);
    constexpr float kNearTheStart = 5; // Metres.
    const Ref<Object> start = findStartPoint(list->tdsAsLinhas[line]);
    if (!start || distance(start->position(), playerBus()->object().position()) > kNearTheStart)
        fmt::print(stderr, "The bus did not reach the start of {}: {} m off\n", list->tdsAsLinhas[line],
                   start ? distance(start->position(), playerBus()->object().position()) : -1.0f);
    report("relocation_worst_frame_ms", relocation.worstFrameMs);
    relocation.explain(fmt::format("relocation_worst_frame_ms to {}", list->tdsAsLinhas[line]));
}

/// The town drive of the first run on the virtual clock, so that every run draws the same frames: two builds can be
/// compared on a busy machine by what the game's own thread and the driver's, the ones that hold the frame back,
/// spend on them.
void measureRepeatable(Engine& engine) {
    Trip trip(engine);
    trip.drive([](float) { return playerBus()->distPercorrida > kOutOfTheStation; }, 8);
    constexpr int kFrames = 1200;
    int frames = 0;
    double triangles = 0; // The same in every run, or the runs did not draw the same frames.
    double draws = 0;
    const double threadBefore = threadSeconds();
    const double driverBefore = driverThreadSeconds();
    const Measure town = trip.drive([&](float) {
        triangles += Graphics::stats().triangles;
        draws += Graphics::stats().draws;
        return ++frames > kFrames;
    });
    report("repeatable_thread_ms", float((threadSeconds() - threadBefore) * 1000 / kFrames));
    report("repeatable_driver_thread_ms", float((driverThreadSeconds() - driverBefore) * 1000 / kFrames));
    report("repeatable_frame_ms", 1000 / town.fps);
    report("repeatable_triangles", float(triangles / kFrames));
    report("repeatable_draws", float(draws / kFrames));
    fmt::print(stderr, "repeatable: the average frame: {}\n", town.average.describe());
}

void measureUltra(Engine& engine) {
    findComponent<QENCanvasStart>()->OpcoesUltra();
    QenPrefs::SetInt("resolucao", 0);
    const Measure town = Trip(engine).driveInTown();
    report("fps_ultra", town.fps);
    fmt::print(stderr, "fps_ultra: the average frame: {}\n", town.average.describe());
    fmt::print(stderr, "fps_ultra: the last frame drew {} triangles in {} draws\n", Graphics::stats().triangles,
               Graphics::stats().draws);
}

} // namespace
} // namespace vantor

int main(int argc, char** argv) {
    using namespace vantor;
    const auto launched = Clock::now();
    const std::string_view only = argc > 1 ? argv[1] : "";
    const bool repeatable = only == "repeatable";
    FrameNotes::keep(true);
    const TemporaryData data;
    Game game(Edition::Road, {.dataFolder = data.path(),
                              .display = DisplayMode::Window,
                              .audio = AudioMode::Device,
                              .virtualClock = repeatable});
    game.engine().step(true);
    report("menu_s", secondsSince(launched));
    // Its pictures arrive a few frames later.
    while (Graphics::stats().texturesOnTheWay > 0) game.engine().step(true);
    report("menu_pictures_s", secondsSince(launched));

    const std::pair<std::string_view, void (*)(Engine&)> measures[] = {{"first", measureFirstRun},
                                                                       {"relocation", measureRelocation},
                                                                       {"crowded", measureCrowded},
                                                                       {"ultra", measureUltra},
                                                                       {"repeatable", measureRepeatable}};
    for (const auto& [name, measure] : measures) {
        // The repeatable drive runs on its own clock, which the others must not.
        if (only.empty() ? name == "repeatable" : only != name) continue;
        backToMenu(game.engine());
        measure(game.engine());
    }
}
