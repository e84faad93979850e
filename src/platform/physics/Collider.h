#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

namespace vantor {

class RigidBody;
struct ColliderProxy;
struct ColliderShape;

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
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger) { assign(trigger_, trigger); }
    const Surface& surface() const { return surface_; }
    void setSurface(const Surface& surface);
    Vec3 center() const { return center_; } ///< In the object's space.
    void setCenter(Vec3 center) { assign(center_, center); }

    Ref<RigidBody> body() const;
    Bounds worldBounds() const;

    /// For the platform: its geometry in world space, and its entry in the physics while it is enabled.
    virtual ColliderShape shape() const = 0;
    ColliderProxy* proxy() const { return proxy_.get(); }

protected:
    template <class T> void assign(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        changed();
    }

private:
    void onEnable() override;
    void onDisable() override;
    void onTransformChanged() override;
    void onParentChanged() override { changed(); }
    void onLayerChanged() override { changed(); }
    void changed();

    std::unique_ptr<ColliderProxy> proxy_;
    Surface surface_;
    Vec3 center_;
    bool trigger_ = false;
};

class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { assign(size_, size); }
    ColliderShape shape() const override;

private:
    Vec3 size_{1};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) { assign(radius_, radius); }
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

/// Upright along the object's y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    float height() const { return height_; }
    void setSize(float radius, float height);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
};

/// Triangles made ready for collision. Slow to build, so build it on the worker thread; it keeps its own copy.
class CollisionMesh;
using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;
CollisionMeshPtr makeCollisionMesh(const Mesh& mesh);

/// Exact triangles when static or kinematic; their convex hull on a dynamic body; their bounding box as a trigger.
class MeshCollider : public Collider {
public:
    const CollisionMeshPtr& mesh() const { return mesh_; }
    void setMesh(CollisionMeshPtr mesh) { assign(mesh_, mesh); }
    ColliderShape shape() const override;

private:
    CollisionMeshPtr mesh_;
};

BoxCollider& addBox(Object& object, Vec3 size, Vec3 center = {});
BoxCollider& addBoxTrigger(Object& object, Vec3 size, Vec3 center = {});
SphereCollider& addSphereTrigger(Object& object, float radius, Vec3 center = {});
MeshCollider& addMeshCollider(Object& object, CollisionMeshPtr mesh);

} // namespace vantor
