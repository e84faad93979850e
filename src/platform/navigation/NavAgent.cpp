/*
 * Finds a path once in setDestination(), then walks it frame by frame. Path and steps are worked
 * out in the surface's local space, and only the resulting position, velocity and facing go back
 * to the world. onFrame() sets the pace, advance() uses up corners, and face() turns the object
 * along its real movement.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/scene/Time.h"

namespace vantor {
namespace {

constexpr float kGoalRadius = 10; // m; a goal inside a house still leads to its door.

} // namespace

bool NavAgent::setDestination(Vec3 goal) {
    const auto footing = NavSurface::nearest(object().position(), NavMesh::kFooting);
    if (!footing || !running()) return false;
    const Object& space = footing->surface->object();
    const std::vector<Vec3> path =
        footing->surface->mesh->findPath(space.toLocalPoint(footing->point), space.toLocalPoint(goal), kGoalRadius);
    // Nothing has been stored yet, so a failed request leaves the old path running.
    if (path.empty()) return false;
    surface_ = footing->surface;
    // Reversed, so that pop_back() removes the corner just reached.
    corners_.assign(path.rbegin(), path.rend());
    return true;
}

void NavAgent::onDisable() {
    corners_.clear();
    pace_ = 0;
    velocity_ = {};
}

void NavAgent::onFrame() {
    const float dt = Time::delta();
    if (dt <= 0) return;
    // The surface can go away or lose its mesh during a walk; dropping the path keeps the code
    // below from using it.
    if (!surface_ || !surface_->running() || !surface_->mesh) corners_.clear();
    // A stop brakes gradually, but losing the path drops the pace to 0 at once.
    pace_ = hasPath() ? moveTowards(pace_, isStopped ? 0 : speed, acceleration * dt) : 0;
    velocity_ = {};
    if (pace_ <= 0) return;

    const Object& space = surface_->object();
    const Vec3 from = space.toLocalPoint(object().position());
    const Vec3 ahead = advance(from, pace_ * dt);
    // Puts the step back on the mesh, which also supplies the height.
    const Vec3 to = surface_->mesh->nearestPoint(ahead, NavMesh::kFooting).value_or(ahead);
    object().setPosition(space.toWorldPoint(to));
    velocity_ = space.toWorldDirection(to - from) / dt;
    face(velocity_, dt);
}

Vec3 NavAgent::advance(Vec3 from, float stride) {
    while (hasPath()) {
        // The height comes from the mesh: between two corners the ground may rise and fall.
        const Vec3 corner{corners_.back().x, from.y, corners_.back().z};
        const float gap = distance(from, corner);
        if (gap > stride) return moveTowards(from, corner, stride);
        // The rest of the stride carries on round the corner: with 0.5 m to go and a corner 0.2 m
        // away, 0.3 m remain.
        stride -= gap;
        from = corner;
        corners_.pop_back();
    }
    return from;
}

void NavAgent::face(Vec3 direction, float dt) {
    const Vec3 level = normalized(Vec3(direction.x, 0, direction.z));
    if (level != Vec3())
        object().setRotation(rotateTowards(object().rotation(), lookRotation(level), angularSpeed * dt));
}

} // namespace vantor
