#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

namespace vantor {

class RigidBody;

struct Surface {
    float friction = 0.6f;
    float bounciness = 0;
    float grip = 1;     ///< Scales a tyre's hold.
    int groundType = 0; ///< 0 is paved; anything else is off-road.
};

/// A shape that belongs to the nearest body at or above its object, or is static without one.
/// Every setter works before and after the create step.
class Collider : public Component {
public:
    bool isTrigger() const;
    void setTrigger(bool trigger);
    const Surface& surface() const;
    void setSurface(const Surface& surface);
    Vec3 center() const; ///< In the object's space.
    void setCenter(Vec3 center);

    Ref<RigidBody> body() const;
    Bounds worldBounds() const;
};

class BoxCollider : public Collider {
public:
    Vec3 size() const;
    void setSize(Vec3 size);
};

class SphereCollider : public Collider {
public:
    float radius() const;
    void setRadius(float radius);
};

/// Upright along the object's y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const;
    float height() const;
    void setSize(float radius, float height);
};

/// Triangles made ready for collision. Slow to build, so build it on the worker thread; it keeps its own copy.
class CollisionMesh;
using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;
CollisionMeshPtr makeCollisionMesh(const Mesh& mesh);

/// Exact triangles when static or kinematic; their convex hull on a dynamic body.
class MeshCollider : public Collider {
public:
    const CollisionMeshPtr& mesh() const;
    void setMesh(CollisionMeshPtr mesh);
};

BoxCollider& addBox(Object& object, Vec3 size, Vec3 center = {});
BoxCollider& addBoxTrigger(Object& object, Vec3 size, Vec3 center = {});
SphereCollider& addSphereTrigger(Object& object, float radius, Vec3 center = {});
MeshCollider& addMeshCollider(Object& object, CollisionMeshPtr mesh);

} // namespace vantor
