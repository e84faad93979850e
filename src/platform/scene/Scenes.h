#pragma once

#include "platform/scene/Object.h"

#include <optional>

namespace vantor {

/// Makes a scene's objects with Object::create, on the main thread.
using SceneBuilder = std::function<void()>;
/// The slow half of a scene, run on a worker thread for a background load. It may make meshes, collision meshes
/// and materials and look up resources, but no object and no Ref. It returns the builder that places them.
using ScenePreparer = std::function<SceneBuilder()>;

/// A load or unload in progress. A routine can co_await it, and then resumes between the scene's creates
/// and its starts.
class LoadOperation {
public:
    struct State;
    LoadOperation() = default;
    explicit LoadOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool done() const;
    bool succeeded() const; ///< False for an unknown name, a failed builder or a load cut short.
    float progress() const; ///< 0.9 when it only waits to be activated.
    void setActivationAllowed(bool allowed);

    bool await_ready() const { return done(); }
    void await_suspend(std::coroutine_handle<> waiting);
    bool await_resume() const { return succeeded(); }

private:
    std::shared_ptr<State> state_;
};

namespace Scenes {

void add(std::string name, SceneBuilder builder);
void addPrepared(std::string name, ScenePreparer preparer);
/// For families of names, such as a map's tiles: gives an empty function for a name that is not its own.
void addProvider(std::function<ScenePreparer(const std::string& name)> provider);
/// Names the scenes that can be loaded by index.
void setIndexed(std::vector<std::string> names);
bool exists(const std::string& name);

/// Replaces all loaded scenes at the frame's end. An unknown name is logged and changes nothing.
void load(const std::string& name);
void load(int index);
LoadOperation loadInBackground(const std::string& name);
/// An unknown name completes, silently, with nothing loaded.
LoadOperation loadAdditive(const std::string& name);
/// Destroys the scene at the frame's end.
LoadOperation unload(const std::string& name);

const std::string& mainName();
int mainIndex(); ///< -1 when the main scene has none.
bool isLoaded(const std::string& name);
bool anyLoading();
std::vector<std::string> loadedNames();
std::vector<Ref<Object>> roots(const std::string& sceneName);
/// Of every loaded scene; kept objects are not among them.
std::vector<Ref<Object>> allRoots();

/// Moves every root of the loaded scenes, and all that physics, navigation, particles and audio hold in world
/// space, with no false event. Kept objects stay.
void shiftOrigin(Vec3 offset);
/// The sum of the shifts since the main scene was loaded.
Vec3 originOffset();

} // namespace Scenes
} // namespace vantor
