/*
 * Gives a component its switches, routines and timers, and leaves the timing of its steps to the
 * life cycle and the scheduler. Routines and timers are shared objects; this class lists its own
 * so that it can stop them.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Internal.h"

namespace vantor {

Component::Component() = default;

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    // Before creation only the flag changes.
    if (std::exchange(enabled_, enabled) != enabled && created_) LifeCycle::settle(*this);
}

void Component::destroy() {
    // A second call queues nothing.
    if (!std::exchange(destroyed_, true)) LifeCycle::destroyLater(Ref<Component>(this));
}

void Component::destroyNow() { LifeCycle::destroyNow(*this); }

RoutineHandle Component::startRoutine(Routine routine) {
    if (!object().active() || tornDown_) return {};
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), *this);
    // Listed before it first runs, so that stopRoutines can already reach it from within.
    routines_.push_back(running);
    running->resume();
    return RoutineHandle(running);
}

void Component::stopRoutines() {
    for (const auto& routine : std::exchange(routines_, {})) routine->stop();
}

void Component::startTimer(std::string_view name, float delay, std::function<void()> action) {
    repeatTimer(name, delay, 0, std::move(action));
}

void Component::repeatTimer(std::string_view name, float delay, float period, std::function<void()> action) {
    if (tornDown_) return;
    // Cancelled timers stay listed until here, because cancelling by name only clears the owner.
    std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
    timers_.push_back(std::make_shared<Timer>(Timer{name, std::move(action), this, period}));
    Scheduler::addTimer(timers_.back(), delay);
}

void Component::cancelTimer(std::string_view name) {
    for (const auto& timer : timers_)
        if (timer->name == name) timer->owner = nullptr;
}

void Component::cancelTimers() {
    for (const auto& timer : std::exchange(timers_, {})) timer->owner = nullptr;
}

bool Component::hasTimer(std::string_view name) const {
    return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->owner && timer->name == name; });
}

void Component::watchTransform() {
    watchesTransform_ = true;
    // In the constructor there is no object yet, and just the component's own flag is set.
    if (object_) object_->watched_ = true;
}

// An override must not call this default, which marks the step as unused.
void Component::onFrame() { unusedSteps_ |= LifeCycle::Frame; }

void Component::onAfterFrame() { unusedSteps_ |= LifeCycle::AfterFrame; }

void Component::onPhysicsStep() { unusedSteps_ |= LifeCycle::PhysicsStep; }

} // namespace vantor
