/*
 * Keeps the loaded scenes and carries out requests to load, add and unload them. A request joins a
 * pending list while a worker runs its preparer; completeLoads() later places additive scenes, and
 * applyChanges() does the unloads and swaps the main scene. All of it works on the one `world`,
 * where `beingBuilt` decides which scene receives new roots. Each operation ends in finish(),
 * which records the result and resumes the routines that wait for it.
 */
#include "platform/scene/Scenes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameNotes.h"
#include "platform/engine/System.h"
#include "platform/files/Log.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Internal.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/scene/Worker.h"

#include <future>
#include <list>
#include <map>

namespace vantor {

struct LoadOperation::State {
    enum class Kind { Single, Additive, Unload };
    Kind kind;
    std::string name;
    std::future<SceneBuilder> builder; ///< Not valid for an unknown name.
    // Progress counts from here, and so does readiness under the virtual clock.
    std::int64_t askedInFrame = Time::frame();
    bool activationAllowed = true;
    bool done = false;
    bool succeeded = false;
    // Weak, so that a routine stopped in the meantime is skipped. An additive load with no waiters
    // counts as a companion of a new main scene.
    std::vector<std::weak_ptr<RunningRoutine>> waiters;
};

namespace {

using Operation = LoadOperation::State;
using OperationPtr = std::shared_ptr<Operation>;

constexpr int kVirtualClockLoadFrames = 3;

struct World {
    std::map<std::string, ScenePreparer> preparers;
    std::vector<std::function<ScenePreparer(const std::string&)>> providers;
    std::vector<std::string> indexed;
    Scene main;
    Scene kept;
    // A list, because `beingBuilt` and the references handed out must stay valid while other
    // scenes are added or erased.
    std::list<Scene> additive;
    Scene* beingBuilt = nullptr;
    // In the order asked, which firstPending() and unloadNow() rely on.
    std::vector<OperationPtr> pending;
    std::optional<std::string> nextMain;
    Vec3 originOffset;
} world;
std::unique_ptr<Worker> worker;

// Registered names win over providers, and providers are asked in the order they were added.
ScenePreparer findPreparer(const std::string& name) {
    if (const auto found = world.preparers.find(name); found != world.preparers.end()) return found->second;
    for (const auto& provider : world.providers)
        if (auto preparer = provider(name)) return preparer;
    return {};
}

LoadOperation begin(Operation::Kind kind, const std::string& name) {
    const auto operation = std::make_shared<Operation>(Operation{kind, name});
    // An unload or an unknown name gets no future. It still joins the list, so that it completes
    // through finish() like the others.
    if (auto preparer = kind == Operation::Kind::Unload ? nullptr : findPreparer(name)) {
        // A packaged_task can only be moved, so the shared pointer makes the lambda copyable. What
        // the preparer throws is kept in the future and comes out in takeBuilder().
        const auto task = std::make_shared<std::packaged_task<SceneBuilder()>>(std::move(preparer));
        operation->builder = task->get_future();
        if (!worker) worker = std::make_unique<Worker>();
        worker->post([task] { (*task)(); });
    }
    world.pending.push_back(operation);
    return LoadOperation(operation);
}

bool isPrepared(const Operation& operation) {
    // Counts frames, not the worker's real speed, so that runs repeat: asked in frame 10, it is
    // ready in frame 13. If the worker is still busy then, takeBuilder() blocks until it is done.
    if (Engine::options().virtualClock) return Time::frame() >= operation.askedInFrame + kVirtualClockLoadFrames;
    return !operation.builder.valid() ||
           operation.builder.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

template <class Accept> OperationPtr firstPending(Operation::Kind kind, Accept accept) {
    for (const auto& operation : world.pending)
        if (operation->kind == kind && accept(*operation)) return operation;
    return nullptr;
}

// Takes the pointer by value, since erasing the list's entry may drop another owner. The result is
// set before the waiters resume, because they read it at once and may ask for new loads.
void finish(OperationPtr operation, bool succeeded) {
    std::erase(world.pending, operation);
    operation->done = true;
    operation->succeeded = succeeded;
    operation->builder = {};
    for (const auto& waiter : std::exchange(operation->waiters, {}))
        if (const auto routine = waiter.lock()) routine->resume();
}

/// Empty for an unknown name, or when the preparation failed.
SceneBuilder takeBuilder(Operation& operation) {
    SceneBuilder builder;
    if (operation.builder.valid())
        Faults::contain(typeid(Scene), operation.name.c_str(), [&] { builder = operation.builder.get(); });
    return builder;
}

bool build(Scene& scene, const SceneBuilder& builder) {
    // Turns true only after the builder has returned, so a builder that throws reports failure.
    bool built = false;
    Faults::contain(typeid(Scene), scene.name.c_str(), [&] {
        buildWhole([&] {
            // Reset before the create steps, whose new roots belong to the main scene.
            const ScopeGuard reset([] { world.beingBuilt = nullptr; });
            world.beingBuilt = &scene;
            builder();
            built = true;
        });
    });
    return built;
}

void placeAdditive(OperationPtr operation) {
    const FrameNotes::Span span("place", nullptr, operation->name);
    const SceneBuilder builder = takeBuilder(*operation);
    // Without a builder the && stops early and no scene entry is added. The waiters resume after
    // the build, with the new objects already created.
    finish(operation, builder && build(world.additive.emplace_back(Scene{operation->name}), builder));
}

template <class ListRoots> void destroyAll(ListRoots listRoots) {
    // A destroy step may make new roots.
    for (auto roots = listRoots(); !roots.empty(); roots = listRoots()) LifeCycle::destroyNow(roots);
    LifeCycle::flushDestroyed();
}

std::vector<Ref<Object>> rootsOf(const Scene& scene) { return {scene.roots.begin(), scene.roots.end()}; }

void unloadNow(OperationPtr operation) {
    // Works on a copy of the list, as finish() erases from it and resumed routines may add to it.
    // With load A, unload A, load A pending, the first load fails and the last one stays, because
    // the loop stops at the unload itself.
    const FrameNotes::Span span("unload", nullptr, operation->name);
    // A load of that scene that was asked for earlier must not arrive afterwards.
    for (const auto& earlier : std::vector(world.pending)) {
        if (earlier == operation) break;
        if (earlier->kind == Operation::Kind::Additive && earlier->name == operation->name) finish(earlier, false);
    }
    const auto scene = std::ranges::find(world.additive, operation->name, &Scene::name);
    const bool loaded = scene != world.additive.end();
    if (loaded) {
        destroyAll([&] { return rootsOf(*scene); });
        world.additive.erase(scene);
    }
    finish(operation, loaded);
}

// `own` is the background load that brought this scene, spared from the cancelling below so that
// its caller can finish it with the real result. It is null for a plain load.
bool replaceMain(const std::string& name, const SceneBuilder& builder, const OperationPtr& own) {
    destroyAll(Scenes::allRoots);
    world.additive.clear();
    // Loops over a copy, so a load that a resumed waiter asks for here is not cancelled with the
    // old ones.
    for (const auto& operation : std::vector(world.pending))
        if (operation != own) finish(operation, false);
    Log::info("Scene: {}", name);
    world.main.name = name;
    world.originOffset = {};
    Time::markSceneLoad();
    Engine::forEachSystem([](System& system) { system.beforeMainScene(); });

    const bool built = build(world.main, builder);
    // Companions that the creates asked for, and that nothing awaits, join before the starts.
    while (auto companion =
               firstPending(Operation::Kind::Additive, [](const Operation& o) { return o.waiters.empty(); }))
        placeAdditive(companion);
    // Comes after the build, so that whatever the old and new scenes share is found in the cache
    // and not made again.
    Resources::releaseUnused();
    return built;
}

} // namespace

// An empty handle counts as done but not as succeeded, so awaiting one does not suspend.
bool LoadOperation::done() const { return !state_ || state_->done; }

bool LoadOperation::succeeded() const { return state_ && state_->succeeded; }

float LoadOperation::progress() const {
    constexpr float kPrepared = 0.9f;
    constexpr float kFramesToHalfway = 10;
    if (done()) return 1;
    const auto frames = float(Time::frame() - state_->askedInFrame);
    // Climbs towards 0.9 without reaching it, as the length of the work is unknown: 0.45 after 10
    // frames, 0.675 after 30.
    return isPrepared(*state_) ? kPrepared : kPrepared * frames / (frames + kFramesToHalfway);
}

void LoadOperation::setActivationAllowed(bool allowed) {
    if (state_) state_->activationAllowed = allowed;
}

void LoadOperation::await_suspend(std::coroutine_handle<> waiting) {
    // Needs a routine that is executing, so only a routine may await a load. `waiting` is the
    // innermost coroutine, the one to resume.
    const auto routine = RunningRoutine::current();
    routine->waiting = waiting;
    state_->waiters.push_back(routine);
}

namespace Scenes {

void add(std::string name, SceneBuilder builder) {
    addPrepared(std::move(name), [builder = std::move(builder)] { return builder; });
}

void addPrepared(std::string name, ScenePreparer preparer) { world.preparers[std::move(name)] = std::move(preparer); }

void addProvider(std::function<ScenePreparer(const std::string&)> provider) {
    world.providers.push_back(std::move(provider));
}

void setIndexed(std::vector<std::string> names) { world.indexed = std::move(names); }

bool exists(const std::string& name) { return bool(findPreparer(name)); }

void load(const std::string& name) {
    if (exists(name))
        world.nextMain = name;
    else
        Log::error("There is no scene \"{}\"", name);
}

void load(int index) {
    if (index >= 0 && index < int(world.indexed.size()))
        load(world.indexed[index]);
    else
        Log::error("There is no scene number {}", index);
}

LoadOperation loadInBackground(const std::string& name) { return begin(Operation::Kind::Single, name); }

LoadOperation loadAdditive(const std::string& name) { return begin(Operation::Kind::Additive, name); }

LoadOperation unload(const std::string& name) { return begin(Operation::Kind::Unload, name); }

const std::string& mainName() { return world.main.name; }

int mainIndex() {
    const auto found = std::ranges::find(world.indexed, world.main.name);
    return found == world.indexed.end() ? -1 : int(found - world.indexed.begin());
}

bool isLoaded(const std::string& name) {
    return name == world.main.name || std::ranges::count(world.additive, name, &Scene::name) > 0;
}

bool anyLoading() { return !world.pending.empty() || world.nextMain; }

std::vector<std::string> loadedNames() {
    std::vector<std::string> names{world.main.name};
    for (const Scene& scene : world.additive) names.push_back(scene.name);
    return names;
}

std::vector<Ref<Object>> roots(const std::string& sceneName) {
    auto found = allRoots();
    std::erase_if(found, [&](const Ref<Object>& root) { return root->sceneName() != sceneName; });
    return found;
}

std::vector<Ref<Object>> allRoots() {
    auto all = rootsOf(world.main);
    for (const Scene& scene : world.additive) all.insert(all.end(), scene.roots.begin(), scene.roots.end());
    return all;
}

void shiftOrigin(Vec3 offset) {
    // An infinite or NaN offset would spoil every root position and the running sum for good.
    if (!isFinite(offset)) return;
    const FrameNotes::Span span("origin shift");
    Engine::forEachSystem([&](System& system) { system.beforeOriginShift(offset); });
    for (const auto& root : allRoots()) root->setLocalPosition(root->localPosition() + offset);
    world.originOffset += offset;
    Engine::forEachSystem([&](System& system) { system.afterOriginShift(offset); });
}

Vec3 originOffset() { return world.originOffset; }

// While a builder runs, new roots go to its scene. At other times, as in create steps, they go to
// the main scene.
Scene& homeOfNewRoots() { return world.beingBuilt ? *world.beingBuilt : world.main; }

Scene& mainScene() { return world.main; }

Scene& keptScene() { return world.kept; }

void completeLoads() {
    // In the order asked, and one a frame, which keeps the frame short.
    const auto next = firstPending(Operation::Kind::Additive, [](const Operation& o) { return o.activationAllowed; });
    if (next && isPrepared(*next)) placeAdditive(next);
}

void applyChanges() {
    while (auto operation = firstPending(Operation::Kind::Unload, [](const Operation&) { return true; }))
        unloadNow(operation);

    // Cleared before the build, so that a load() called by the new scene's own creates is kept for
    // the next call. A plain load also wins over background ones, which replaceMain() then
    // cancels.
    if (const auto name = std::exchange(world.nextMain, {})) {
        SceneBuilder builder;
        Faults::contain(typeid(Scene), name->c_str(), [&] { builder = findPreparer(*name)(); });
        if (builder) replaceMain(*name, builder, nullptr);
        return;
    }
    // Unlike additive loads, a background load that is still being prepared does not hold back a
    // later one that is ready.
    const auto background =
        firstPending(Operation::Kind::Single, [](const Operation& o) { return o.activationAllowed && isPrepared(o); });
    if (!background) return;
    const SceneBuilder builder = takeBuilder(*background);
    if (!builder) Log::error("There is no scene \"{}\"", background->name);
    finish(background, builder && replaceMain(background->name, builder, background));
}

void shutDown() {
    destroyAll(allRoots);
    destroyAll([] { return rootsOf(world.kept); });
    // Destroy steps of kept objects may have made new roots, and those land in the main scene.
    destroyAll(allRoots);
    worker.reset();
    world = {};
}

} // namespace Scenes
} // namespace vantor
