/*
 * Finds where a ray first meets a box, capsule or mesh. castRay turns the ray into the shape's own
 * space, picks the test for its kind, drops hits beyond the limit and turns the normal back. A
 * mesh's scale is undone separately in hitMesh. passThrough serves twice: as the heart of the box
 * test, and to cut a ray down to the stretch within a mesh's bounds.
 */
#include "platform/physics/collision/RayCasts.h"

#include "platform/physics/collision/CollisionMesh.h"

#include <limits>

namespace vantor {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kEdgeTolerance = 1e-4f; // Of a triangle's size; no ray slips between two neighbours.

/// The stretch of a ray that lies within a box.
struct Passage {
    float enter = -kFar;
    float leave = kFar;
    int enterAxis = 0;
};

// Each axis gives the stretch between its two faces, and the result runs from the latest entry to
// the earliest exit. A box from -1 to 1 and a start at -3 with pace 1 give 2 to 4. The entry is
// negative when the ray starts inside or the box lies behind it.
std::optional<Passage> passThrough(const Bounds& box, const Ray& ray) {
    Passage passage;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = ray.origin[axis];
        const float pace = ray.direction[axis];
        // A ray parallel to these faces never crosses them: it is between them all the way or
        // misses the box.
        if (std::abs(pace) < 1e-9f) {
            if (start < box.min[axis] || start > box.max[axis]) return {};
            continue;
        }
        const float enter = ((pace > 0 ? box.min : box.max)[axis] - start) / pace;
        if (enter > passage.enter) passage = {enter, passage.leave, axis};
        passage.leave = std::min(passage.leave, ((pace > 0 ? box.max : box.min)[axis] - start) / pace);
    }
    if (passage.enter > passage.leave) return {};
    return passage;
}

std::optional<ShapeHit> hitBox(const ColliderShape& box, const Ray& ray) {
    const auto passage = passThrough(box.localBounds(), ray);
    if (!passage || passage->enter < 0) return {};
    Vec3 normal;
    normal[passage->enterAxis] = -sign(ray.direction[passage->enterAxis]);
    return ShapeHit{passage->enter, normal};
}

/// Where `offset + t * direction` first comes within `radius` of zero, or kFar.
float reachRadius(Vec3 offset, Vec3 direction, float radius) {
    const float pace = squaredLength(direction);
    if (pace < 1e-12f) return kFar;
    // The direction may have any length. For offset (-3,0,0), direction (2,0,0) and radius 1, the
    // closest approach is at 1.5, the room is 1 and the entry is 1.5 - 0.5 = 1.
    const float nearest = -dot(offset, direction) / pace;
    const float room = radius * radius - squaredLength(offset + direction * nearest);
    if (room < 0) return kFar;
    const float enter = nearest - std::sqrt(room / pace);
    return enter >= 0 ? enter : kFar;
}

std::optional<ShapeHit> hitCapsule(const ColliderShape& capsule, const Ray& ray) {
    const auto fromAxis = [&](Vec3 p) { return p - Vec3(0, clamp(p.y, -capsule.halfLength, capsule.halfLength), 0); };
    // Without this, a ray starting near one end and heading for the other would hit the far cap's
    // sphere from within.
    if (length(fromAxis(ray.origin)) < capsule.radius) return {};
    const Vec3 flat{1, 0, 1};
    float nearest = reachRadius(ray.origin * flat, ray.direction * flat, capsule.radius);
    // The flattened ray meets an endless cylinder, so a side hit past the straight part is
    // dropped. The spheres at both ends cover what lies there.
    if (nearest < kFar && std::abs(ray.at(nearest).y) > capsule.halfLength) nearest = kFar;
    for (const float cap : {-capsule.halfLength, capsule.halfLength})
        nearest = std::min(nearest, reachRadius(ray.origin - Vec3(0, cap, 0), ray.direction, capsule.radius));
    if (nearest == kFar) return {};
    return ShapeHit{nearest, normalized(fromAxis(ray.at(nearest)))};
}

std::optional<ShapeHit> hitTriangle(const CollisionTriangle& triangle, const Ray& ray) {
    const Vec3 first = triangle[1] - triangle[0];
    const Vec3 second = triangle[2] - triangle[0];
    const Vec3 normal = cross(first, second);
    // Positive when the ray comes from the side the normal points to. Dividing by the signed value
    // makes u, v and distance right for both sides, and its sign turns the normal against the ray.
    // That normal is not yet of unit length; hitMesh sees to it.
    const float facing = -dot(ray.direction, normal);
    if (facing == 0) return {};
    const Vec3 offset = ray.origin - triangle[0];
    const Vec3 sweep = cross(offset, ray.direction);
    const float u = dot(second, sweep) / facing;
    const float v = -dot(first, sweep) / facing;
    const float distance = dot(offset, normal) / facing;
    if (u < -kEdgeTolerance || v < -kEdgeTolerance || u + v > 1 + kEdgeTolerance || distance < 0) return {};
    return ShapeHit{distance, normal * sign(facing)};
}

std::optional<ShapeHit> hitMesh(const ColliderShape& shape, const Ray& scaledRay, float maxDistance) {
    constexpr float kMargin = 0.01f;
    struct {
        Ray ray;
        std::optional<ShapeHit> nearest;
    } search{{scaledRay.origin / shape.meshScale, scaledRay.direction / shape.meshScale}};
    const Bounds& bounds = shape.mesh->bounds();
    // A flat mesh has bounds without thickness, where entry and exit coincide and the check below
    // would discard the ray. The margin leaves a stretch to search.
    const auto passage = passThrough({bounds.min - kMargin, bounds.max + kMargin}, search.ray);
    if (!passage) return {};
    const float from = std::max(passage->enter, 0.0f);
    const float to = std::min(passage->leave, maxDistance);
    if (from >= to) return {};
    shape.mesh->visitAlong(search.ray.at(from), search.ray.at(to), [&search](const CollisionTriangle& triangle) {
        const auto hit = hitTriangle(triangle, search.ray);
        if (hit && (!search.nearest || hit->distance < search.nearest->distance)) search.nearest = hit;
    });
    // Normals scale inversely to points: at scale (2,1,1), the normal (1,1,0) becomes (0.5,1,0)
    // before it is normalized.
    if (search.nearest) search.nearest->normal = normalize(search.nearest->normal / shape.meshScale);
    return search.nearest;
}

} // namespace

std::optional<ShapeHit> castRay(const ColliderShape& shape, const Ray& ray, float maxDistance) {
    // The conjugate undoes the rotation and keeps lengths, so local distances can be compared with
    // maxDistance as they are.
    const Ray local{shape.pose.toLocal(ray.origin), conjugate(shape.pose.rotation) * ray.direction};
    const auto hit = shape.kind == ColliderShape::Kind::Box       ? hitBox(shape, local)
                     : shape.kind == ColliderShape::Kind::Capsule ? hitCapsule(shape, local)
                                                                  : hitMesh(shape, local, maxDistance);
    if (!hit || hit->distance > maxDistance) return {};
    return ShapeHit{hit->distance, shape.pose.rotation * hit->normal};
}

} // namespace vantor
