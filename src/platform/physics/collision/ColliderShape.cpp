/*
 * Turns collider settings into world-space boxes, capsules and meshes, and from those derives
 * bounds and Bullet shapes. The factories work the object's scale into the sizes and keep them
 * within limits, so later steps need only the pose. A sphere is stored as a capsule of no length,
 * and a mesh becomes a convex hull only for a dynamic shape.
 */
#include "platform/physics/collision/ColliderShape.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/collision/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletCollisionCommon.h>

namespace vantor {
namespace {

constexpr float kSmallest = 0.001f; // m.
constexpr float kLargest = 1e5f;
constexpr float kSizeTolerance = 0.001f;

// A size of 0 becomes 0.001 and -2 becomes 2, so flat or mirrored objects still get a solid shape.
float usable(float size) { return clamp(std::abs(size), kSmallest, kLargest); }
Vec3 usable(Vec3 size) { return {usable(size.x), usable(size.y), usable(size.z)}; }

RigidPose placeOf(const Object& object, Vec3 center) {
    const Vec3 position = object.toWorldPoint(center);
    return {isFinite(position) ? position : Vec3(), object.rotation()};
}

std::unique_ptr<btCollisionShape> boxOf(Vec3 halfSize, bool dynamic) {
    auto box = std::make_unique<btBoxShape>(toBullet(halfSize));
    // With its faces known it meets a triangle at several points at once; one point alone would flip a bus at a wall.
    if (dynamic) box->initializePolyhedralFeatures();
    return box;
}

std::unique_ptr<btCollisionShape> hullOf(const CollisionMesh& mesh, Vec3 scale) {
    btConvexHullShape all;
    // Passing false puts off the bounds update, which recalcLocalAabb() then does once for all the
    // points.
    for (const Vec3& vertex : mesh.vertices()) all.addPoint(toBullet(vertex * scale), false);
    // The outline is sampled with the margin included, so any margin would swell the hull.
    all.setMargin(0);
    all.recalcLocalAabb();
    btShapeHull outline(&all);
    // Where no hull can be built, a tiny sphere stands in, so the caller still gets a shape.
    if (!outline.buildHull(0)) return std::make_unique<btSphereShape>(kSmallest);
    return std::make_unique<btConvexHullShape>(&outline.getVertexPointer()->x(), outline.numVertices());
}

} // namespace

ColliderShape ColliderShape::box(const Object& object, Vec3 center, Vec3 size) {
    return {.kind = Kind::Box, .pose = placeOf(object, center), .halfSize = usable(0.5f * size * object.worldScale())};
}

ColliderShape ColliderShape::capsule(const Object& object, Vec3 center, float radius, float height) {
    const Vec3 scale = abs(object.worldScale());
    // The height scales by y alone and the radius by the wider of x and z. A height of zero or
    // less means a sphere, where y counts as well.
    const float widest = std::max({scale.x, scale.z, height > 0 ? 0 : scale.y});
    const float scaledRadius = usable(radius * widest);
    return {.kind = Kind::Capsule,
            .pose = placeOf(object, center),
            .radius = scaledRadius,
            .halfLength = clamp(0.5f * height * scale.y - scaledRadius, 0, kLargest)};
}

ColliderShape ColliderShape::sphere(Vec3 center, float radius) {
    return {.kind = Kind::Capsule, .pose = {center, {}}, .radius = usable(radius)};
}

ColliderShape ColliderShape::triangles(const Object& object, Vec3 center, CollisionMeshPtr mesh) {
    // Measured along the object's own axes, so that a mirrored mesh stays mirrored.
    const Mat4& matrix = object.worldMatrix();
    Vec3 scale;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = object.toLocalDirection(Vec3(matrix[axis]))[axis];
        // usable() drops the sign, so it is multiplied back in: -2 stays -2.
        scale[axis] = sign(along) * usable(along);
    }
    return {.kind = Kind::Mesh, .pose = placeOf(object, center), .mesh = std::move(mesh), .meshScale = scale};
}

Bounds ColliderShape::localBounds() const {
    if (kind == Kind::Mesh) {
        const Vec3 low = mesh->bounds().min * meshScale;
        const Vec3 high = mesh->bounds().max * meshScale;
        // A negative scale swaps the ends: -1 to 3 scaled by -2 gives 2 and -6, sorted here into
        // -6 to 2.
        return {glm::min(low, high), glm::max(low, high)};
    }
    const Vec3 half = kind == Kind::Box ? halfSize : Vec3(radius, radius + halfLength, radius);
    return {-half, half};
}

Bounds boundsAt(const RigidPose& pose, const Bounds& local) {
    const glm::mat3 axes = mat3_cast(pose.rotation);
    const Vec3 half = 0.5f * local.size();
    // Adds up how far each turned half axis reaches along the world axes. Half sizes (2, 1, 1)
    // turned 90 degrees about y reach (1, 1, 2).
    const Vec3 reach = abs(axes[0]) * half.x + abs(axes[1]) * half.y + abs(axes[2]) * half.z;
    const Vec3 center = pose.position + axes * local.center();
    return {center - reach, center + reach};
}

Bounds ColliderShape::bounds() const {
    if (kind != Kind::Capsule) return boundsAt(pose, localBounds());
    // Bounds the two cap centres and adds the radius, which is tighter than turning a box: tilting
    // a sphere changes nothing.
    const Vec3 reach = abs(pose.rotation * Vec3(0, halfLength, 0)) + radius;
    return {pose.position - reach, pose.position + reach};
}

ColliderShape ColliderShape::boundingBox() const {
    const Bounds local = localBounds();
    return {.kind = Kind::Box,
            .pose = {pose.toWorld(local.center()), pose.rotation},
            .halfSize = usable(0.5f * local.size())};
}

bool ColliderShape::sameSize(const ColliderShape& other) const {
    // Sizes that a kind does not use keep their defaults on both sides and add nothing. Meshes are
    // compared by pointer, so an equal copy counts as different.
    const float difference = distance(halfSize, other.halfSize) + distance(meshScale, other.meshScale) +
                             std::abs(radius - other.radius) + std::abs(halfLength - other.halfLength);
    return kind == other.kind && mesh == other.mesh && difference < kSizeTolerance;
}

std::unique_ptr<btCollisionShape> ColliderShape::toBulletShape(bool dynamic) const {
    if (kind == Kind::Box) return boxOf(halfSize, dynamic);
    if (kind == Kind::Capsule && halfLength == 0) return std::make_unique<btSphereShape>(radius);
    // Bullet wants the distance between the cap centres, without the caps.
    if (kind == Kind::Capsule) return std::make_unique<btCapsuleShape>(radius, 2 * halfLength);
    if (dynamic) return hullOf(*mesh, meshScale);
    // Bullet only refers to the mesh's own shape here, so the mesh must outlive the result.
    return std::make_unique<btScaledBvhTriangleMeshShape>(&mesh->bulletShape(), toBullet(meshScale));
}

} // namespace vantor
