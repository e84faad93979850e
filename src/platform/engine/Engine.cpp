/*
 * Starts the platform's systems, drives the frame loop over them and takes them down in reverse.
 * run repeats step and paces it by the wall clock; step sets the time, takes input, runs the logic
 * phases and draws, and only then destroys objects and changes scenes. Physics advances in fixed
 * steps inside the logic, fed by the game time left over in unsimulated_. The options, the quit
 * flag and the frame cost are file-level state, which the static functions read without an engine
 * at hand.
 */
#include "platform/engine/Engine.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/FrameNotes.h"
#include "platform/engine/Host.h"
#include "platform/engine/System.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Internal.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/ui/UiSystem.h"

#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace vantor {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kUncappedVirtualRate = 60;
constexpr int kFastestVirtualRate = 500; ///< Under an absurd cap, virtual time would stand still.

Engine* current = nullptr;
EngineOptions activeOptions;
Engine::FrameCost frameCost;
std::atomic<bool> quitting = false;
WallClock::time_point lastFrameBegan;

float secondsSince(WallClock::time_point moment) {
    return std::chrono::duration<float>(WallClock::now() - moment).count();
}

// Gives the length of the frame now beginning. Under the virtual clock the cap alone decides: 30
// gives 1/30 s, and 1000 is held to 500, which gives 2 ms. Otherwise it is the wall time since the
// previous call, or since the constructor for the first frame.
float measureFrame() {
    if (activeOptions.virtualClock)
        return 1.0f /
               float(Time::frameCap() > 0 ? std::min(Time::frameCap(), kFastestVirtualRate) : kUncappedVirtualRate);
    const float seconds = secondsSince(lastFrameBegan);
    lastFrameBegan = WallClock::now();
    return seconds;
}

} // namespace

Engine::Engine(EngineOptions options) {
    activeOptions = std::move(options);
    quitting = false;
    // The default stack size set in there reaches only threads created later, so this has to
    // precede the systems.
    Host::tuneAllocator();
    lastFrameBegan = WallClock::now();
    Files::setDataFolder(activeOptions.dataFolder);
    Random::seed(activeOptions.virtualClock ? activeOptions.seed : lastFrameBegan.time_since_epoch().count());
    Time::reset();
    Faults::reset();
    Input::reset();

    systems_.push_back(makeRenderSystem());
    systems_.push_back(std::make_unique<UiSystem>());
    systems_.push_back(makePhysicsSystem());
    systems_.push_back(std::make_unique<AudioSystem>(activeOptions.audio));

    if (!Files::dataFolder().empty() && !Files::createFolders(Files::dataFolder()))
        Log::error("Cannot create the data folder {}: nothing will be saved", Files::dataFolder());
    // Set last: until here forEachSystem visits nothing, and a constructor that throws leaves no
    // pointer to a dead engine.
    current = this;
}

Engine::~Engine() {
    // Scenes, tasks, routines and resources go while the systems still exist. The systems are then
    // popped from the back one by one, as a vector promises no order for destroying its elements.
    Scenes::shutDown();
    TaskQueue::reset();
    Scheduler::reset();
    Resources::reset();
    Input::Devices::close();
    while (!systems_.empty()) systems_.pop_back();
    current = nullptr;
}

void Engine::run() {
    auto nextFrame = WallClock::now();
    try {
        while (!quitRequested()) {
            step(true);
            if (Time::frameCap() <= 0 || activeOptions.virtualClock) continue;
            showDrawnFrame();
            // Counted from the last deadline, not from now, so that the rate holds exactly.
            nextFrame =
                std::max(nextFrame + std::chrono::nanoseconds(1'000'000'000 / Time::frameCap()), WallClock::now());
            // After a late frame the deadline is now, so there is no wait and no burst of short
            // frames to catch up. At a cap of 50, a deadline of 100 ms is followed by 120; a frame
            // that ends at 130 moves it to 130.
            std::this_thread::sleep_until(nextFrame);
        }
    } catch (const std::bad_alloc&) {
        // Both types derive from std::exception, so they need handlers ahead of the general one to
        // keep their type.
        throw;
    } catch (const std::system_error&) {
        throw;
    } catch (const std::exception& error) {
        // A library's error may keep its text in the library, which is unloaded with the engine before the caller
        // reads it: the renderer's plugin, for one, when the driver runs out of memory.
        throw std::runtime_error(error.what());
    }
}

void Engine::step(bool draw) {
    const auto began = WallClock::now();
    FrameNotes::beginFrame();
    Time::beginFrame(measureFrame());
    {
        const FrameNotes::Span span("input");
        pumpWindowEvents();
        Input::beginFrame();
    }
    runLogic();

    const auto drawingBegan = WallClock::now();
    {
        const FrameNotes::Span span("draw");
        drawFrame(draw);
    }
    frameCost.drawMs = secondsSince(drawingBegan) * 1000;

    {
        const FrameNotes::Span span("end-of-frame routines");
        Scheduler::resumeAtEndOfFrame();
    }
    {
        const FrameNotes::Span span("destroy");
        LifeCycle::flushDestroyed();
    }
    {
        const FrameNotes::Span span("scene changes");
        Scenes::applyChanges();
    }
    // Every frame, loading or not: a tile coming in frees about as much as it takes, and what it frees would stay
    // resident until the next trim.
    Host::releaseFreeMemory();
    frameCost.logicMs = secondsSince(began) * 1000 - frameCost.drawMs;
    FrameNotes::endFrame();
}

void Engine::runLogic() {
    const auto phase = [](const char* what, const auto& run) {
        const FrameNotes::Span span(what);
        run();
    };
    phase("starts", [] { LifeCycle::runStarts(); });
    phase("systems' frame start", [] { forEachSystem([](System& system) { system.beginFrame(); }); });
    phase("physics", [this] { runPhysicsSteps(); });
    phase("frame steps", [] { LifeCycle::run(LifeCycle::Frame); });
    phase("timers and routines", [] { Scheduler::runTimersAndRoutines(); });
    phase("scene loads", [] { Scenes::completeLoads(); });
    phase("task queue", [] { TaskQueue::run(); });
    phase("after-frame steps", [] { LifeCycle::run(LifeCycle::AfterFrame); });
    phase("systems' frame end", [] { forEachSystem([](System& system) { system.endFrame(); }); });
}

// Simulates whole steps and carries the rest over. With a step of 0.02 s and 0.05 s unsimulated,
// two steps run, 0.01 s stays and the systems get a blend of 0.5.
void Engine::runPhysicsSteps() {
    constexpr float kRoundingSlack = 1e-6f;
    unsimulated_ += Time::delta();
    // The slack lets deltas whose sum rounding left a hair short count as a full step. The
    // remainder may then fall just below 0, which clamp01 turns into a blend of 0.
    while (Time::scale() > 0 && unsimulated_ + kRoundingSlack >= Time::physicsStep()) {
        const float dt = Time::physicsStep();
        unsimulated_ -= dt;
        Time::setInPhysicsStep(true);
        const FrameNotes::Span step("step");
        forEachSystem([](System& system) { system.beforePhysicsStep(); });
        {
            const FrameNotes::Span span("physics steps of components");
            LifeCycle::run(LifeCycle::PhysicsStep);
        }
        {
            const FrameNotes::Span span("simulation");
            forEachSystem([dt](System& system) { system.simulate(dt); });
        }
        {
            const FrameNotes::Span span("routines after the step");
            Scheduler::resumeAfterPhysicsStep();
        }
        Time::setInPhysicsStep(false);
    }
    const float blend = clamp01(unsimulated_ / Time::physicsStep());
    forEachSystem([blend](System& system) { system.afterPhysicsSteps(blend); });
}

void Engine::advance(float seconds) {
    // The 0.1 ms of slack keeps a rounding remainder from costing one more frame.
    for (double passed = 0; passed + 1e-4 < seconds; passed += Time::realDelta()) step();
}

void Engine::forEachSystem(const std::function<void(System&)>& visit) {
    if (!current) return;
    for (const auto& system : current->systems_) visit(*system);
}

const EngineOptions& Engine::options() { return activeOptions; }

Engine::FrameCost Engine::lastFrameCost() { return frameCost; }

// Just an atomic store, which is why a signal handler may call it. run looks at the flag between
// frames, so the current frame still finishes.
void Engine::requestQuit() { quitting = true; }

bool Engine::quitRequested() { return quitting; }

} // namespace vantor
