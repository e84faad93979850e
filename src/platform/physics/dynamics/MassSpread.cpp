/*
 * Estimates a body's centre of mass and inertia by treating each solid collider as a filled box
 * along the body's axes, weighted by volume.
 */
#include "platform/physics/dynamics/MassSpread.h"

namespace vantor {
namespace {

constexpr float kLeastInertiaPerKg = 0.001f;
constexpr float kThinnest = 0.01f; // m; a flat mesh still weighs something.

} // namespace

std::vector<ColliderProxy*> solidsOf(const RigidBody& body) {
    std::vector<ColliderProxy*> solids;
    for (const auto& collider : body.object().getAllInChildren<Collider>()) {
        ColliderProxy* proxy = collider->proxy();
        // A collider under a nested body belongs to that body, so it is left out here.
        if (proxy && proxy->tree && !proxy->trigger && proxy->body.get() == &body) solids.push_back(proxy);
    }
    return solids;
}

MassSpread massSpreadOf(const RigidBody& body, const std::vector<ColliderProxy*>& solids) {
    if (solids.empty()) return {};
    // Each collider counts as the box round it.
    float volume = 0;
    Vec3 moment;
    Vec3 squares;
    for (const ColliderProxy* solid : solids) {
        const Bounds box =
            boundsAt(RigidPose::of(body.object()).toLocal(solid->shape.pose), solid->shape.localBounds());
        const Vec3 size = glm::max(box.size(), kThinnest);
        const float share = size.x * size.y * size.z;
        volume += share;
        moment += box.center() * share;
        squares += (box.center() * box.center() + size * size / 12.0f) * share;
    }
    const Vec3 center = moment / volume;
    // Mean square less squared mean, as in the parallel axis rule. Two 1 m cubes at x -1 and 1
    // give 1 + 1/12 = 1.083 along x, and so an inertia of 1.167 per kg about y.
    const Vec3 spread = squares / volume - center * center;
    const Vec3 inertia{spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
    return {center, glm::max(inertia, kLeastInertiaPerKg)};
}

} // namespace vantor
