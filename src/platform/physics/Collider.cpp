/*
 * Keeps a collider's entry in the physics index in step with its component. The entry exists from
 * enabling to disabling; in between, moves and changed settings only mark it, and setters called
 * outside that span just store their value. Each kind of collider builds its world shape on demand
 * from its object and settings.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/collision/CollisionMesh.h"

namespace vantor {

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::onEnable() {
    watchTransform();
    proxy_ = PhysicsWorld::current().colliders.add(*this);
}

void Collider::onDisable() {
    // The index must let go of the entry before it is destroyed.
    PhysicsWorld::current().colliders.remove(*proxy_);
    proxy_.reset();
}

void Collider::onTransformChanged() {
    if (proxy_) PhysicsWorld::current().colliders.markMoved(*proxy_);
}

void Collider::changed() {
    if (proxy_) PhysicsWorld::current().colliders.markChanged(*proxy_);
}

void Collider::setSurface(const Surface& surface) {
    surface_ = surface;
    changed();
}

Ref<RigidBody> Collider::body() const {
    // The body stored in the entry serves only while its settings are fresh. Otherwise, or while
    // disabled, the hierarchy is searched, so the answer is right straight after a change of
    // parent.
    return proxy_ && !proxy_->settingsStale ? proxy_->body : object().getInParents<RigidBody>();
}

Bounds Collider::worldBounds() const {
    const ColliderShape own = shape();
    // Without a mesh there are no triangles to measure, so the bounds shrink to a single point.
    if (own.kind == ColliderShape::Kind::Mesh && !own.mesh) return {own.pose.position, own.pose.position};
    return own.bounds();
}

ColliderShape BoxCollider::shape() const { return ColliderShape::box(object(), center(), size_); }

// A sphere is a capsule of zero height.
ColliderShape SphereCollider::shape() const { return ColliderShape::capsule(object(), center(), radius_, 0); }

void CapsuleCollider::setSize(float radius, float height) {
    assign(radius_, radius);
    assign(height_, height);
}

ColliderShape CapsuleCollider::shape() const { return ColliderShape::capsule(object(), center(), radius_, height_); }

ColliderShape MeshCollider::shape() const { return ColliderShape::triangles(object(), center(), mesh_); }

BoxCollider& addBox(Object& object, Vec3 size, Vec3 center) {
    auto& box = object.add<BoxCollider>();
    box.setSize(size);
    box.setCenter(center);
    return box;
}

BoxCollider& addBoxTrigger(Object& object, Vec3 size, Vec3 center) {
    BoxCollider& box = addBox(object, size, center);
    box.setTrigger(true);
    return box;
}

SphereCollider& addSphereTrigger(Object& object, float radius, Vec3 center) {
    auto& sphere = object.add<SphereCollider>();
    sphere.setRadius(radius);
    sphere.setCenter(center);
    sphere.setTrigger(true);
    return sphere;
}

MeshCollider& addMeshCollider(Object& object, CollisionMeshPtr mesh) {
    auto& collider = object.add<MeshCollider>();
    collider.setMesh(std::move(mesh));
    return collider;
}

} // namespace vantor
