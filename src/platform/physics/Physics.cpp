/*
 * Answers ray and overlap queries from the collider index, which is refreshed before each search.
 * Rays share one routine that checks and normalizes them, then offers each hit to a callback; the
 * callback's answer decides whether the search narrows to the nearest hit or goes on to collect
 * them all. Hits and overlaps are sorted or compared by distance and id, so the order in which the
 * index visits colliders does not show.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/collision/Overlaps.h"
#include "platform/physics/collision/RayCasts.h"

namespace vantor::Physics {
namespace {

constexpr float kLongestRay = 1e6f;

ColliderIndex& freshColliders() {
    ColliderIndex& colliders = PhysicsWorld::current().colliders;
    colliders.refresh();
    return colliders;
}

int groupsFor(Triggers triggers) { return triggers == Triggers::Hit ? ColliderIndex::kAll : ColliderIndex::kSolids; }

auto onLayers(LayerMask layers) {
    // The mask is captured by value because the returned lambda outlives this call.
    return [layers](const ColliderProxy& proxy) { return (layers & layerBit(proxy.layer)) != 0; };
}

bool nearer(const RayHit& a, const RayHit& b) {
    // Ids settle ties, such as two floors meeting exactly where the ray lands.
    return a.distance != b.distance ? a.distance < b.distance : a.collider->id() < b.collider->id();
}

/// `take(hit)` gives how far the search still has to reach.
template <class Wanted, class Take> void castAlong(Ray ray, float reach, int groups, Wanted wanted, Take take) {
    // Written as a negated comparison so that a NaN reach is refused too.
    if (!isFinite(ray.origin) || !isFinite(ray.direction) || !(reach > 0)) return;
    ray.direction = normalized(ray.direction);
    if (ray.direction == Vec3()) return;
    // Also makes an infinite reach finite.
    reach = std::min(reach, kLongestRay);
    freshColliders().visitAlong(groups, ray, reach, [&](const ColliderProxy& proxy) {
        if (!wanted(proxy)) return;
        if (const auto hit = castRay(proxy.shape, ray, reach)) {
            // Shortening the reach spares later colliders from being tested beyond it. The minimum
            // keeps a callback from lengthening it: after a hit at 3 m, an answer of 5 changes
            // nothing.
            reach = std::min(reach, take(RayHit{proxy.collider, ray.at(hit->distance), hit->normal, hit->distance}));
        }
    });
}

template <class Wanted> std::optional<RayHit> nearestHit(Ray ray, float reach, int groups, Wanted wanted) {
    std::optional<RayHit> nearest;
    castAlong(ray, reach, groups, wanted, [&](const RayHit& hit) {
        if (!nearest || nearer(hit, *nearest)) nearest = hit;
        return nearest->distance;
    });
    return nearest;
}

} // namespace

std::optional<RayHit> raycast(Ray ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return nearestHit(ray, maxDistance, groupsFor(triggers), onLayers(layers));
}

std::optional<RayHit> raycastGround(Ray ray, float maxDistance) {
    // Colliders of a body are left out, so neither the vehicle's own parts nor other moving bodies
    // count as ground.
    return nearestHit(ray, maxDistance, ColliderIndex::kSolids,
                      [&](const ColliderProxy& proxy) { return !proxy.body; });
}

std::vector<RayHit> raycastAll(Ray ray, float maxDistance, LayerMask layers, Triggers triggers) {
    std::vector<RayHit> hits;
    castAlong(ray, maxDistance, groupsFor(triggers), onLayers(layers), [&](const RayHit& hit) {
        hits.push_back(hit);
        // The reach is already capped at this value, so returning it leaves the search at full
        // length.
        return kLongestRay;
    });
    std::ranges::sort(hits, nearer);
    return hits;
}

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    if (!isFinite(center)) return found;
    const ColliderShape sphere = ColliderShape::sphere(center, radius);
    freshColliders().visitInside(ColliderIndex::kAll, sphere.bounds(), [&](const ColliderProxy& proxy) {
        if (onLayers(layers)(proxy) && overlap(sphere, proxy.shape)) found.emplace_back(proxy.collider);
    });
    // Overlaps have no distance to sort by, so the id alone fixes their order.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->id(); });
    return found;
}

bool groundOverlaps(const RigidPose& box, Vec3 halfSize) {
    if (!isFinite(box.position)) return false;
    const ColliderShape shape{.pose = box, .halfSize = halfSize};
    bool found = false;
    freshColliders().visitInside(ColliderIndex::kSolids, shape.bounds(), [&](const ColliderProxy& proxy) {
        // After the first overlap the remaining colliders are still visited, but the costly test
        // is skipped.
        found = found || (!proxy.body && overlap(shape, proxy.shape));
    });
    return found;
}

void ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::current().colliders.setIgnored(layerA, layerB, ignore);
}

void ignoreCollision(Collider& a, Collider& b, bool ignore) {
    PhysicsWorld::current().colliders.setIgnored(a, b, ignore);
}

} // namespace vantor::Physics
