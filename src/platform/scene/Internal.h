#pragma once

#include "platform/scene/Object.h"

/// What the files of the scene folder and the frame loop share. Not for the game.
namespace vantor {

struct Scene {
    std::string name;
    std::vector<Object*> roots;
};

struct Timer {
    std::string_view name;
    std::function<void()> action;
    Component* owner = nullptr; ///< Null once cancelled.
    float period = 0;           ///< 0 fires once.
};

struct RunningRoutine : std::enable_shared_from_this<RunningRoutine> {
    RunningRoutine(Routine routine, Component& owner);
    /// The one whose code is executing.
    static std::shared_ptr<RunningRoutine> current();
    void resume();
    void stop();

    Component* owner; ///< Null once it has ended.
    std::unique_ptr<Routine> root;
    std::coroutine_handle<> waiting; ///< The innermost routine, which is the one to resume.
    Wait wait;
    double due = 0;
    std::int64_t waitingSince = 0; ///< A frame number.
    bool executing = false;
};

/// Calls the components' steps and ends their lives.
struct LifeCycle {
    enum Step : std::uint8_t { Frame = 1, AfterFrame = 2, PhysicsStep = 4 };

    /// Brings every component at or under the object in line with its switches: create, enable, disable.
    static void settleTree(Object& object);
    static void settle(Component& component);
    static void added(Component& component);
    static void build(const std::function<void()>& build);
    static void runStarts();
    static void run(Step step);

    static void destroyLater(Ref<Object> object);
    static void destroyLater(Ref<Component> component);
    static void destroyNow(const std::vector<Ref<Object>>& roots);
    static void destroyNow(Component& component);
    /// The frame's end: carries out the destructions and frees the memory.
    static void flushDestroyed();

    template <class Call> static void send(Object& receiver, const char* step, Call call);
    static void trigger(Object& receiver, Touch touch, Collider& other);
    static void contact(Object& receiver, Touch touch, const Contact& contact);
    static void visibility(Object& receiver, bool visible);

private:
    static void enable(Component& component);
    static void disable(Component& component);
    static void tearDown(Component& component);
    static void bury(Object& object);
    static void list(Component& component);
    static void collect(Object& object, bool withInactive, std::vector<Ref<Component>>& components);
};

namespace Index {
void add(Object& object);
void remove(Object& object);
void add(Component& component);
void remove(Component& component);
} // namespace Index

namespace Scheduler {
void addTimer(std::shared_ptr<Timer> timer, float delay);
void runTimersAndRoutines();
void resumeAfterPhysicsStep();
void resumeAtEndOfFrame();
void reset();
} // namespace Scheduler

namespace Scenes {
Scene& homeOfNewRoots();
Scene& mainScene();
Scene& keptScene();
/// Places the scenes whose preparation has finished.
void completeLoads();
/// The frame's end: unloads, and a change of the main scene.
void applyChanges();
/// Destroys the scenes, then the kept objects, and forgets what was registered.
void shutDown();
} // namespace Scenes

namespace Time {
void reset();
void beginFrame(float realSeconds);
void setInPhysicsStep(bool inside);
void markSceneLoad();
} // namespace Time

namespace TaskQueue {
void run();
void reset();
} // namespace TaskQueue

namespace Faults {
void reset();
} // namespace Faults

} // namespace vantor
