#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vantor {

class Collider;
class Object;
struct Contact;
struct Timer;

/// A behaviour or a property of a scene object. Subclasses override the steps that they need, privately.
/// An exception that leaves a step is logged and counted as a fault, and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component();

    /// Not available in the constructor.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between its enable and disable steps: enabled, on an active object.
    bool running() const { return running_; }

    /// Takes effect at the frame's end. From now on it never starts, and lookups skip it.
    void destroy();
    void destroyNow();
    bool destroyed() const { return destroyed_; }

    /// Runs it up to its first wait. It ends with this component, or when the object is switched off.
    /// On an inactive object nothing starts.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutines();

    /// Timers stack, use game time and keep running while the component is disabled or inactive.
    /// The name must outlive the timer: use a literal.
    void startTimer(std::string_view name, float delay, std::function<void()> action);
    void repeatTimer(std::string_view name, float delay, float period, std::function<void()> action);
    void cancelTimer(std::string_view name);
    void cancelTimers();
    bool hasTimer(std::string_view name) const;

protected:
    Component();
    /// Asks for onTransformChanged.
    void watchTransform();

private:
    friend class Object;
    friend struct LifeCycle;
    friend struct RunningRoutine;

    virtual void onCreate() {} ///< At the object's first activation, even if this component is disabled.
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame();
    virtual void onAfterFrame();
    virtual void onPhysicsStep();
    virtual void onDisable() {}
    virtual void onDestroy() {} ///< Only after a create.

    // These reach disabled components too.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onContactEnter(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactExit(const Contact&) {}
    /// From a renderer on the same object that has `reportsVisibility`.
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}

    /// The world pose has gone stale, by a write to this object or an ancestor. Only note it down here: the
    /// tree is in mid-update. It is not called again until someone has read the world pose.
    virtual void onTransformChanged() {}
    /// The object or an ancestor has a new parent.
    virtual void onParentChanged() {}
    virtual void onLayerChanged() {}

    Object* object_ = nullptr;
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::uint8_t unusedSteps_ = 0; ///< Learnt from the default steps, which are then never called again.
    std::uint8_t listedSteps_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool tornDown_ = false;
    bool beingBuilt_ = false;
    bool watchesTransform_ = false;
};

/// How physics and drawing tell an object's components of something. Faults are contained.
enum class Touch { Enter, Stay, Exit };
void sendTrigger(Object& receiver, Touch touch, Collider& other);
void sendContact(Object& receiver, Touch touch, const Contact& contact);
void sendVisibility(Object& receiver, bool visible);

} // namespace vantor
