/*
 * Keeps one shared clock that beginFrame advances and the getters read. Game time moves by the
 * capped and scaled delta, real time by the full one, so the two part after a long stall or at a
 * scale other than 1. Both totals are doubles, so that small steps still count in a long run.
 * localTime reads the system clock or builds a repeatable date out of the seed and the real time
 * counted here.
 */
#include "platform/scene/Time.h"

#include "platform/engine/Engine.h"
#include "platform/scene/Internal.h"

#include <chrono>
#include <ctime>
#include <fmt/core.h>

namespace vantor::Time {
namespace {

/// After a longer stall the game falls behind the wall clock rather than leap.
constexpr float kLongestFrame = 0.25f;
// The share of the gap to the newest delta that smoothDelta closes in a frame: from 0.010 towards
// 0.020 it moves to 0.012.
constexpr float kDeltaSmoothing = 0.2f;

struct Clock {
    double now = 0;
    double realNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float smoothDelta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    std::int64_t frame = 0;
    int frameCap = 0;
    bool inPhysicsStep = false;
} state;

} // namespace

float delta() { return state.inPhysicsStep ? state.physicsStep : state.delta; }
float smoothDelta() { return state.smoothDelta; }
float realDelta() { return state.realDelta; }
float now() { return float(state.now); }
double preciseNow() { return state.now; }
float realNow() { return float(state.realNow); }
float sinceSceneLoad() { return float(state.now - state.sceneLoadedAt); }
std::int64_t frame() { return state.frame; }
float scale() { return state.scale; }
// At 0 game time stands still from the next beginFrame on, while real time runs on.
void setScale(float scale) { state.scale = clamp(scale, 0, 100); }
float physicsStep() { return state.physicsStep; }
void setPhysicsStep(float seconds) { state.physicsStep = clamp(seconds, 0.001f, 0.1f); }
bool inPhysicsStep() { return state.inPhysicsStep; }
int frameCap() { return state.frameCap; }
void setFrameCap(int framesPerSecond) { state.frameCap = std::max(framesPerSecond, 0); }

// Puts back every default, so a chosen scale, physics step and frame cap go as well as the times.
void reset() { state = {}; }
void setInPhysicsStep(bool inside) { state.inPhysicsStep = inside; }
void markSceneLoad() { state.sceneLoadedAt = state.now; }

void beginFrame(float realSeconds) {
    state.realDelta = realSeconds;
    // The cap applies before the scale: a stall of 1 s at scale 2 moves the game by 0.25 * 2 = 0.5
    // s, while realNow gains the full second.
    state.delta = std::min(realSeconds, kLongestFrame) * state.scale;
    // The first frame takes its delta whole, having no earlier value to blend with. This relies on
    // the frame counter rising only further down.
    state.smoothDelta = lerp(state.smoothDelta, state.delta, state.frame == 0 ? 1 : kDeltaSmoothing);
    state.now += state.delta;
    state.realNow += realSeconds;
    ++state.frame;
}

std::string DateTime::stamp() const {
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", year, month, day, hour, minute, second);
}

DateTime localTime() {
    using namespace std::chrono;
    const bool virtualClock = Engine::options().virtualClock;
    std::int64_t millis = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    if (virtualClock) {
        // Ten in the morning, on a day that the seed picks.
        const auto start = sys_days(2026y / 1 / 1) + days(Engine::options().seed % 365) + 10h;
        // realNow changes only in beginFrame, so this time stands still within a frame. After 90
        // real seconds it reads 10:01:30.
        millis = duration_cast<milliseconds>(start.time_since_epoch()).count() + std::int64_t(state.realNow * 1000);
    }
    const std::time_t whole = millis / 1000;
    std::tm parts{};
    (virtualClock ? gmtime_r : localtime_r)(&whole, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,     parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     int(millis % 1000)};
}

} // namespace vantor::Time
