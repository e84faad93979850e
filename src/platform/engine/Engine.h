#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantor {

class System;

enum class DisplayMode {
    None,     ///< Nothing is ever drawn.
    OnDemand, ///< A hidden window opens at the first frame that is drawn.
    Window,
};

enum class AudioMode {
    Silent,   ///< Sources keep time, but nothing is mixed.
    Loopback, ///< Mixed in memory, in step with the frames, while something records.
    Device,   ///< Falls back to Silent without a sound card.
};

/// The defaults suit a test.
struct EngineOptions {
    std::string title = "Vantor Bus";
    std::string dataFolder;
    DisplayMode display = DisplayMode::None;
    AudioMode audio = AudioMode::Silent;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Every frame lasts exactly one period of the frame cap (1/60 s without one) and nothing waits for the wall
    /// clock, so the same seed gives the same run.
    bool virtualClock = true;
    std::uint64_t seed = 1;
};

/// Owns the platform and runs its frames. One at a time. Destroying it destroys the scenes, then the kept objects.
class Engine {
public:
    /// Throws std::runtime_error, with a line for the player, when there is no display or no usable OpenGL.
    explicit Engine(EngineOptions options);
    ~Engine();

    /// Runs frames until something asks to quit. An error that ends it, but for a lack of memory or threads, comes out
    /// as a std::runtime_error that outlives the libraries.
    void run();
    void step(bool draw = false);
    /// Runs undrawn frames for that many seconds of unscaled time.
    void advance(float seconds);

    /// Wall-clock cost of the last frame.
    struct FrameCost {
        float logicMs = 0;
        float drawMs = 0;
    };

    static const EngineOptions& options();
    static FrameCost lastFrameCost();
    static void forEachSystem(const std::function<void(System&)>& visit);
    static void requestQuit(); ///< Safe in a signal handler.
    static bool quitRequested();

private:
    void runPhysicsSteps();
    void runLogic();

    std::vector<std::unique_ptr<System>> systems_;
    float unsimulated_ = 0; ///< Game time that no physics step has covered yet.
};

} // namespace vantor
