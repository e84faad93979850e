/*
 * Runs timers and resumes routines at fixed points of the frame. A co_await on a Wait puts the
 * routine in one of three lists, and the matching Scheduler call takes it out and resumes it.
 * Lists and timer queue hold weak links, so dropped work falls away by itself. `executingRoutine`
 * tells an awaiting coroutine which routine it belongs to.
 */
#include "platform/engine/FrameNotes.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Internal.h"
#include "platform/scene/Time.h"

#include <queue>

namespace vantor {
namespace {

/// Absorbs rounding, so that a wait of exactly n frames does not take n + 1.
constexpr double kDueSlack = 1e-5;

struct DueTimer {
    double due;
    std::uint64_t sequence;
    std::weak_ptr<Timer> timer;
    // Reversed, because a priority_queue puts the largest on top and the earliest must come first.
    // Equal times fire in the order they were queued.
    bool operator<(const DueTimer& other) const {
        return std::tie(due, sequence) > std::tie(other.due, other.sequence);
    }
};

using WaitList = std::vector<std::weak_ptr<RunningRoutine>>;

std::priority_queue<DueTimer> timers;
std::uint64_t nextSequence = 0;
WaitList frameWaits;
WaitList endOfFrameWaits;
WaitList physicsWaits;
RunningRoutine* executingRoutine = nullptr;

void runTimers() {
    std::vector<DueTimer> due;
    // Collected before any fires, so a timer that an action adds with no delay waits for the next
    // call and cannot loop here.
    for (; !timers.empty() && timers.top().due <= Time::preciseNow() + kDueSlack; timers.pop())
        due.push_back(timers.top());

    for (const DueTimer& entry : due) {
        const auto timer = entry.timer.lock();
        if (!timer || !timer->owner) continue;
        const std::type_info& source = typeid(*timer->owner);
        // A repeat that has fallen behind fires once a frame and does not catch up.
        if (timer->period > 0)
            timers.push(
                {std::max(entry.due + timer->period, Time::preciseNow() + 2 * kDueSlack), nextSequence++, timer});
        else
            timer->owner = nullptr;
        const FrameNotes::Span span("timer", &source, timer->name);
        Faults::contain(source, "timer", timer->action);
    }
}

bool waitIsOver(RunningRoutine& routine) {
    // Makes every wait in this list last at least a frame, even one of zero seconds.
    if (routine.waitingSince == Time::frame()) return false;
    switch (routine.wait.kind) {
    case Wait::Kind::Seconds: return Time::preciseNow() + kDueSlack >= routine.due;
    case Wait::Kind::RealSeconds: return Time::realNow() + kDueSlack >= routine.due;
    case Wait::Kind::Condition: try { return routine.wait.condition();
        } catch (...) {
            Faults::reportCurrent(typeid(*routine.owner), "routine");
            routine.stop();
            return false;
        }
    default: return true;
    }
}

void resumeAll(WaitList& waits) {
    for (const auto& link : std::exchange(waits, {}))
        if (const auto routine = link.lock()) routine->resume();
}

} // namespace

RunningRoutine::RunningRoutine(Routine routine, Component& owner)
    : owner(&owner), root(std::make_unique<Routine>(std::move(routine))), waiting(root->frame_) {}

std::shared_ptr<RunningRoutine> RunningRoutine::current() { return executingRoutine->shared_from_this(); }

void RunningRoutine::resume() {
    if (!owner) return;
    // stop() removes the routine from its owner's list, which may hold the last strong pointer.
    const auto keepAlive = shared_from_this();
    const std::type_info& source = typeid(*owner);
    // Resumes can nest when one routine's work resumes another, so the outer one is put back
    // afterwards.
    RunningRoutine* outer = std::exchange(executingRoutine, this);
    executing = true;
    waiting.resume();
    executing = false;
    executingRoutine = outer;

    const bool finished = root->frame_.done();
    // Rethrows what the routine's body threw, inside the guard.
    if (finished) Faults::contain(source, "routine", [&] { root->await_resume(); });
    if (finished || !owner) stop();
}

void RunningRoutine::stop() {
    const auto keepAlive = shared_from_this();
    // Clearing the owner first marks the routine as stopped, so running() is false and a later
    // resume() does nothing.
    if (owner) std::erase(std::exchange(owner, nullptr)->routines_, keepAlive);
    // One that stops itself runs on to its next wait; resume() then comes back here.
    if (executing) return;
    wait = {};
    // Destroys the suspended coroutine, and with it its locals, so scope guards run here.
    root.reset();
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    const auto routine = RunningRoutine::current();
    routine->waiting = waiting;
    routine->waitingSince = Time::frame();
    routine->due = (kind == Kind::RealSeconds ? Time::realNow() : Time::preciseNow()) + finiteOr(seconds, 0);
    routine->wait = *this;
    (kind == Kind::EndOfFrame    ? endOfFrameWaits
     : kind == Kind::PhysicsStep ? physicsWaits
                                 : frameWaits)
        .push_back(routine);
}

bool RoutineHandle::running() const {
    const auto routine = routine_.lock();
    return routine && routine->owner;
}

void RoutineHandle::stop() {
    if (const auto routine = routine_.lock()) routine->stop();
}

ScopeGuard::~ScopeGuard() {
    if (action_) Faults::contain(typeid(ScopeGuard), "clean-up", action_);
}

namespace Scheduler {

void addTimer(std::shared_ptr<Timer> timer, float delay) {
    timers.push({Time::preciseNow() + finiteOr(delay, 0), nextSequence++, timer});
}

void runTimersAndRoutines() {
    runTimers();
    // The list is emptied first: routines that wait again and those not yet due gather in the new
    // one for the next call.
    for (const auto& link : std::exchange(frameWaits, {})) {
        const auto routine = link.lock();
        if (!routine || !routine->owner) continue;
        if (waitIsOver(*routine)) {
            const FrameNotes::Span span("routine", &typeid(*routine->owner));
            routine->resume();
        } else
            frameWaits.push_back(link);
    }
}

void resumeAfterPhysicsStep() { resumeAll(physicsWaits); }

void resumeAtEndOfFrame() { resumeAll(endOfFrameWaits); }

void reset() { timers = {}; }

} // namespace Scheduler
} // namespace vantor
