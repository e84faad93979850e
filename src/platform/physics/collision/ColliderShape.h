#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/RigidPose.h"

class btCollisionShape;

namespace vantor {

/// A collider's geometry in world space, with its object's scale worked in. Its sizes are finite and above zero.
struct ColliderShape {
    enum class Kind { Box, Capsule, Mesh };

    Kind kind = Kind::Box;
    RigidPose pose;
    Vec3 halfSize;        ///< Of a box.
    float radius = 0;     ///< Of a capsule; a sphere is a capsule of no length.
    float halfLength = 0; ///< Between a capsule's middle and the centre of a cap.
    CollisionMeshPtr mesh;
    Vec3 meshScale{1};

    static ColliderShape box(const Object& object, Vec3 center, Vec3 size);
    static ColliderShape capsule(const Object& object, Vec3 center, float radius, float height);
    static ColliderShape sphere(Vec3 center, float radius);
    static ColliderShape triangles(const Object& object, Vec3 center, CollisionMeshPtr mesh);

    Bounds localBounds() const;
    Bounds bounds() const;
    /// The box round it, turned as it is.
    ColliderShape boundingBox() const;
    /// Whether the two differ in nothing but their pose, rounding aside.
    bool sameSize(const ColliderShape& other) const;
    /// Bullet's form of it. A mesh gives its convex hull when it has to move.
    std::unique_ptr<btCollisionShape> toBulletShape(bool dynamic) const;
};

/// The world bounds of a box given in a pose's space.
Bounds boundsAt(const RigidPose& pose, const Bounds& local);

} // namespace vantor
