/*
 * Moves components through create, enable, start, the repeated steps, disable and destroy. Changes
 * to an object's switches or tree arrive in settle, which compares flags with what has already run
 * and calls what is due. An enabled component waits in a queue until runStarts, and from then on
 * sits in one list per step that run walks. Destruction calls the last steps first, then expires
 * links and index entries, and keeps the memory until flushDestroyed. The lists hold links, not
 * owners, so each use must test whether the component is still there.
 */
#include "platform/scene/Faults.h"
#include "platform/scene/Internal.h"

#include <bit>
#include <map>

namespace vantor {
namespace {

constexpr LifeCycle::Step kSteps[] = {LifeCycle::Frame, LifeCycle::AfterFrame, LifeCycle::PhysicsStep};

std::vector<Ref<Component>> stepLists[std::size(kSteps)];
std::vector<Ref<Component>> awaitingStart;
std::vector<Ref<Component>> beingBuilt;
int buildDepth = 0;

std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
// Memory outlives the frame, so that a callback can destroy its own object at once and still return.
std::vector<Object*> deadObjects;
std::vector<std::unique_ptr<Component>> deadComponents;

// The steps are single bits, so the bit's position is the list's index: PhysicsStep is 4, which
// gives 2.
std::vector<Ref<Component>>& listOf(LifeCycle::Step step) { return stepLists[std::countr_zero(unsigned(step))]; }

void call(Component& component, const char* name, void (Component::*step)()) {
    Faults::contain(typeid(component), name, [&] { (component.*step)(); });
}

} // namespace

// The object's own switch is not tested, only those of its children. That lets settleTree reach
// the components of an object that has just been switched off. A child whose own switch is off was
// inactive before and after the change, so its branch can be skipped.
void LifeCycle::collect(Object& object, bool withInactive, std::vector<Ref<Component>>& components) {
    for (const auto& component : object.components_) components.emplace_back(component.get());
    for (Object* child : object.children_)
        if (withInactive || child->activeSelf_) collect(*child, withInactive, components);
}

void LifeCycle::settleTree(Object& object) {
    // Links are gathered before the first call, because a callback may change the tree or destroy
    // components further along.
    std::vector<Ref<Component>> components;
    collect(object, false, components);
    for (const auto& component : components)
        if (component) settle(*component);
}

void LifeCycle::settle(Component& component) {
    if (component.beingBuilt_ || component.tornDown_) return;
    const Object& object = component.object();
    if (!object.active_) component.stopRoutines();
    // Create runs once, on the first settle with an active object, even if the component itself is
    // disabled. The flags are read again below, since the create step may have switched the object
    // or component off.
    if (object.active_ && !component.created_ && !component.destroyed_) {
        component.created_ = true;
        call(component, "create", &Component::onCreate);
    }
    if (!object.active_ || !component.enabled_)
        disable(component);
    else if (!component.running_ && !component.destroyed_ && !object.tornDown_)
        enable(component);
}

void LifeCycle::enable(Component& component) {
    // Set before the callback, so that an enable step that switches its own component off again is
    // seen as running and gets its disable step.
    component.running_ = true;
    if (component.started_)
        list(component);
    else
        awaitingStart.emplace_back(component);
    call(component, "enable", &Component::onEnable);
}

void LifeCycle::disable(Component& component) {
    // The exchange pairs each disable step with one enable. The entry in the step lists stays
    // until run next prunes them.
    if (std::exchange(component.running_, false)) call(component, "disable", &Component::onDisable);
}

void LifeCycle::added(Component& component) {
    component.beingBuilt_ = buildDepth > 0;
    if (component.beingBuilt_)
        beingBuilt.emplace_back(component);
    else
        settle(component);
}

// Builds may nest: an inner one just lowers the depth, and the outermost settles everything that
// was added.
void LifeCycle::build(const std::function<void()>& build) {
    const std::uint64_t firstNewId = Tracked::nextId();
    const ScopeGuard finish([firstNewId] {
        if (--buildDepth > 0) return;
        std::map<std::uint64_t, Ref<Object>> tops;
        // All the hold flags are cleared before anything settles, so a create step can already
        // cause another new component to settle.
        for (const auto& component : std::exchange(beingBuilt, {})) {
            if (!component) continue;
            component->beingBuilt_ = false;
            // Climbs only through objects made during this build. If the first new id is 50 and
            // object 51 sits under 50, which sits under the older 7, the climb stops at 50.
            // Components with the same top share one entry, and the tops settle oldest first.
            Object* top = &component->object();
            while (top->parent_ && top->parent_->id() >= firstNewId) top = top->parent_;
            tops.try_emplace(top->id(), top);
        }
        for (const auto& [id, top] : tops)
            if (top) settleTree(*top);
    });
    ++buildDepth;
    build();
}

void LifeCycle::list(Component& component) {
    for (Step step : kSteps) {
        // The listed bit prevents a second entry when a component is disabled and enabled again
        // before the list is pruned.
        if ((component.listedSteps_ | component.unusedSteps_) & step) continue;
        component.listedSteps_ |= step;
        listOf(step).emplace_back(component);
    }
}

void LifeCycle::runStarts() {
    while (!awaitingStart.empty()) {
        // The batch is moved out because a start step may enable others, which join the emptied
        // queue and are started by the next round. A component that is not running drops out here,
        // and enabling it queues it again.
        for (const auto& link : std::exchange(awaitingStart, {})) {
            Component* component = link.get();
            if (!component || !component->running_ || component->started_) continue;
            if (component->destroyed_ || component->object().destroyed_) continue;
            component->started_ = true;
            list(*component);
            call(*component, "start", &Component::onStart);
        }
    }
}

void LifeCycle::run(Step step) {
    runStarts();
    const auto operation = step == Frame        ? &Component::onFrame
                           : step == AfterFrame ? &Component::onAfterFrame
                                                : &Component::onPhysicsStep;
    const char* name = step == Frame ? "frame" : step == AfterFrame ? "after frame" : "physics step";
    auto& listed = listOf(step);
    // By index, since a step may enable other components and so lengthen the list.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i)
        if (Component* component = listed[i].get(); component && component->running_) call(*component, name, operation);

    std::erase_if(listed, [step](const Ref<Component>& link) {
        Component* component = link.get();
        if (component && component->running_ && !(component->unusedSteps_ & step)) return false;
        // Without clearing the bit, list would take the component for listed and it would never
        // get this step again.
        if (component) component->listedSteps_ &= ~step;
        return true;
    });
}

void LifeCycle::destroyLater(Ref<Object> object) { doomedObjects.push_back(object); }

void LifeCycle::destroyLater(Ref<Component> component) { doomedComponents.push_back(component); }

void LifeCycle::tearDown(Component& component) {
    // Set first, so that a callback that destroys the component again returns here.
    if (std::exchange(component.tornDown_, true)) return;
    component.stopRoutines();
    disable(component);
    if (component.created_) call(component, "destroy", &Component::onDestroy);
    // Comes last to catch timers that the disable or destroy step started as well.
    component.cancelTimers();
}

void LifeCycle::destroyNow(const std::vector<Ref<Object>>& roots) {
    // Every step runs before any link expires, so that the dying can still read each other.
    // The steps may add to the trees, hence the repeat.
    while (true) {
        std::vector<Ref<Component>> components;
        for (const auto& root : roots) {
            if (!root) continue;
            // From here on these objects refuse renaming, switching and moving, and settle enables
            // nothing on them.
            for (const auto& object : root->descendants(Include::Inactive)) object->tornDown_ = true;
            collect(*root, true, components);
        }
        std::erase_if(components, [](const Ref<Component>& component) { return component->tornDown_; });
        if (components.empty()) break;
        // All disable steps run before the first destroy step, across all the roots.
        for (const auto& component : components)
            if (component) disable(*component);
        for (const auto& component : components)
            if (component) tearDown(*component);
    }
    for (const auto& root : roots) {
        if (!root) continue;
        Object& object = *root;
        object.leaveParent();
        bury(object);
    }
}

// Needs the name and tag under which the object is filed. Children are buried before their parent
// joins the dead list, so they are also freed first. The components stay with their object and are
// freed along with it.
void LifeCycle::bury(Object& object) {
    object.doomed_ = object.destroyed_ = object.tornDown_ = true;
    object.active_ = false;
    object.expireRefs();
    Index::remove(object);
    for (const auto& component : object.components_) {
        component->destroyed_ = true;
        component->expireRefs();
        Index::remove(*component);
    }
    for (Object* child : std::exchange(object.children_, {})) bury(*child);
    deadObjects.push_back(&object);
}

void LifeCycle::destroyNow(Component& component) {
    if (component.tornDown_) return;
    component.destroyed_ = true;
    tearDown(component);
    component.expireRefs();
    Index::remove(component);
    auto& siblings = component.object().components_;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves to the dead list rather than ending, since the component may be destroying
    // itself from its own callback.
    deadComponents.push_back(std::move(*place));
    siblings.erase(place);
}

// Last steps may doom more objects or components, so this repeats until both queues are empty. No
// callback of a dead component may still be executing when it is called, because the memory goes
// at the end.
void LifeCycle::flushDestroyed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        for (const auto& component : std::exchange(doomedComponents, {}))
            if (component) destroyNow(*component);
        destroyNow(std::exchange(doomedObjects, {}));
    }
    std::exchange(deadComponents, {}).clear();
    for (Object* object : std::exchange(deadObjects, {})) delete object;
}

template <class Call> void LifeCycle::send(Object& receiver, const char* step, Call call) {
    // By index, since a receiver may add or remove components.
    for (std::size_t i = 0; i < receiver.components_.size(); ++i) {
        Component& component = *receiver.components_[i];
        // Disabled components receive these calls too; only those not yet created or already torn
        // down are left out.
        if (component.created_ && !component.tornDown_)
            Faults::contain(typeid(component), step, [&] { call(component); });
    }
}

void LifeCycle::trigger(Object& receiver, Touch touch, Collider& other) {
    const auto step = touch == Touch::Enter  ? &Component::onTriggerEnter
                      : touch == Touch::Stay ? &Component::onTriggerStay
                                             : &Component::onTriggerExit;
    send(receiver, "trigger", [&](Component& component) { (component.*step)(other); });
}

void LifeCycle::contact(Object& receiver, Touch touch, const Contact& contact) {
    const auto step = touch == Touch::Enter  ? &Component::onContactEnter
                      : touch == Touch::Stay ? &Component::onContactStay
                                             : &Component::onContactExit;
    send(receiver, "contact", [&](Component& component) { (component.*step)(contact); });
}

void LifeCycle::visibility(Object& receiver, bool visible) {
    const auto step = visible ? &Component::onBecameVisible : &Component::onBecameInvisible;
    send(receiver, "visibility", [&](Component& component) { (component.*step)(); });
}

void sendTrigger(Object& receiver, Touch touch, Collider& other) { LifeCycle::trigger(receiver, touch, other); }

void sendContact(Object& receiver, Touch touch, const Contact& contact) {
    LifeCycle::contact(receiver, touch, contact);
}

void sendVisibility(Object& receiver, bool visible) { LifeCycle::visibility(receiver, visible); }

void buildWhole(const std::function<void()>& build) { LifeCycle::build(build); }

} // namespace vantor
