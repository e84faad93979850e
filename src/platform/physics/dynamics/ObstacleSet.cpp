/*
 * Mirrors nearby static and kinematic colliders into Bullet as static objects. Call gatherFor for
 * each dynamic body, sleeping ones too, and then dropUnused, which removes what was not marked in
 * that round. Bullet holds plain pointers to the entries, which std::map never moves.
 */
#include "platform/physics/dynamics/ObstacleSet.h"

#include "platform/physics/collision/ColliderIndex.h"
#include "platform/physics/dynamics/DynamicBody.h"

namespace vantor {

ObstacleSet::~ObstacleSet() {
    for (auto& [serial, obstacle] : bySerial_) bullet_.world().removeCollisionObject(&obstacle.object);
}

void ObstacleSet::gatherFor(DynamicBody& body, ColliderIndex& colliders, float dt) {
    if (!body.hasColliders()) return;
    colliders.visitInside(ColliderIndex::kSolids, body.reach(dt), [&](const ColliderProxy& proxy) {
        if ((proxy.body && !proxy.body->isKinematic()) || !body.collidesWith(proxy, colliders)) return;
        Obstacle& obstacle = bySerial_[proxy.serial];
        obstacle.used = true;
        // An unchanged obstacle leaves a sleeping body asleep.
        if (!update(obstacle, proxy)) return;
        body.bulletBody().activate();
        wakeWhatTouches(obstacle.object);
    });
}

bool ObstacleSet::update(Obstacle& obstacle, const ColliderProxy& proxy) {
    const bool known = obstacle.bulletShape != nullptr;
    const bool sameSize = known && obstacle.shape.sameSize(proxy.shape);
    applySurface(obstacle.object, proxy.collider->surface());
    if (sameSize && obstacle.shape.pose == proxy.shape.pose) return false;

    if (!sameSize) {
        // Contacts cached against the old shape mean nothing on the new one.
        if (known) bullet_.forgetContacts(obstacle.object);
        obstacle.bulletShape = proxy.shape.toBulletShape(false);
        obstacle.object.setCollisionShape(obstacle.bulletShape.get());
    }
    // Replaced only after the old Bullet shape is gone, because that shape may still use the mesh
    // kept alive here.
    obstacle.shape = proxy.shape;
    obstacle.object.setWorldTransform(toBullet(proxy.shape.pose));
    if (known) return true;

    obstacle.parts.colliders.emplace_back(proxy);
    obstacle.object.setUserPointer(&obstacle.parts);
    // Bullet skips a pair in which neither object is active, so a body asleep on an obstacle costs
    // little. That is why changes have to wake bodies explicitly.
    obstacle.object.setActivationState(ISLAND_SLEEPING);
    // The mask leaves out other static objects, so obstacles are not paired with each other.
    bullet_.world().addCollisionObject(&obstacle.object, btBroadphaseProxy::StaticFilter,
                                       ~btBroadphaseProxy::StaticFilter);
    return true;
}

void ObstacleSet::wakeWhatTouches(const btCollisionObject& object) {
    btDispatcher& dispatcher = *bullet_.world().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == &object) manifold.getBody1()->activate();
        if (manifold.getBody1() == &object) manifold.getBody0()->activate();
    }
}

void ObstacleSet::dropUnused() {
    for (auto at = bySerial_.begin(); at != bySerial_.end();) {
        Obstacle& obstacle = at->second;
        if (std::exchange(obstacle.used, false)) {
            ++at;
            continue;
        }
        // Must come before the removal, which also discards the manifolds that this search relies
        // on.
        wakeWhatTouches(obstacle.object);
        bullet_.world().removeCollisionObject(&obstacle.object);
        at = bySerial_.erase(at);
    }
}

} // namespace vantor
