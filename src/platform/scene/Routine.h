#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace vantor {

struct RunningRoutine;

/// What a routine can co_await.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Condition };
    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

/// Game time: stands still at time scale 0. Always waits at least a frame.
inline Wait seconds(float duration) { return {Wait::Kind::Seconds, duration, {}}; }
inline Wait realSeconds(float duration) { return {Wait::Kind::RealSeconds, duration, {}}; }
inline Wait nextFrame() { return {}; }
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }
/// Resumes after the next physics step and its trigger calls.
inline Wait physicsStep() { return {Wait::Kind::PhysicsStep, 0, {}}; }
/// Tested at once, then every frame. Capture only `this` and references: GCC 12 destroys by-value
/// captures twice inside a co_await expression.
inline Wait until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// Work that spans frames. It runs once handed to Component::startRoutine, or awaited by another routine.
/// Take parameters by value: references dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend struct RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
    std::coroutine_handle<promise_type> frame_;
};

/// Watches or stops a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}
    bool running() const;
    void stop();

private:
    std::weak_ptr<RunningRoutine> routine_;
};

/// Runs an action when its scope ends, also when the routine that holds it is cut off.
class ScopeGuard {
public:
    explicit ScopeGuard(std::function<void()> action) : action_(std::move(action)) {}
    ~ScopeGuard();
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    void dismiss() { action_ = nullptr; }

private:
    std::function<void()> action_;
};

} // namespace vantor
