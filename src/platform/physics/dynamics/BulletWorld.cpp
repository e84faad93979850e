#include "platform/physics/dynamics/BulletWorld.h"

#include "platform/physics/collision/ColliderIndex.h"
#include "platform/physics/dynamics/DynamicBody.h"

// Bullet's own switch, which none of its headers declares.
extern bool gUseInternalObject;

namespace vantor {
namespace {

constexpr int kSolverPasses = 24;
constexpr int kPoolSize = 256;      // The world holds few objects; Bullet's default pools take megabytes.
constexpr float kSlowestBounce = 1; // m/s.

bool isOnShape(const btCollisionObject& object, const btVector3& localPoint) {
    const btVector3 slack(0.3f, 0.3f, 0.3f);
    btVector3 low;
    btVector3 high;
    object.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    return TestPointAgainstAabb2(low - slack, high + slack, localPoint);
}

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

} // namespace

BulletWorld::BulletWorld(const ColliderIndex& colliders)
    : configuration_(smallPools()), dispatcher_(configuration_, colliders),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity({0, 0, 0});
    world_.getDispatchInfo().m_enableSatConvex = true;
    // Its shortcut past an axis, by a smaller shape inside each of the two, takes a long triangle's inside to reach
    // beyond it: a box near the end of a wall that runs away from it met the wall pushing it straight up, as if sunk
    // metres into it, and a bus beside a wall rode up its face.
    gUseInternalObject = false;
    btContactSolverInfo& solving = world_.getSolverInfo();
    solving.m_numIterations = kSolverPasses;
    solving.m_restitutionVelocityThreshold = kSlowestBounce;
    // Bullet cannot see how far our own constraints are from settling, so it must not stop early.
    solving.m_leastSquaresResidualThreshold = -1;
}

void BulletWorld::forgetContacts(btCollisionObject& object) {
    broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher_);
}

bool BulletWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    const SolidParts* first = &SolidParts::of(*a);
    const SolidParts* second = &SolidParts::of(*b);
    if (!first->body) std::swap(first, second);
    if (!first->body) return false;
    for (const ProxyLink& link : second->colliders) {
        const ColliderProxy* other = link.get();
        if (other && first->body->collidesWith(*other, colliders_)) return true;
    }
    return false;
}

void BulletWorld::Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                        btDispatcher* dispatcher) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    // Clipping a long thin triangle against a box that merely passes near it can give points metres from the box.
    for (int m = 0; m < getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *getManifoldByIndexInternal(m);
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            if (!isOnShape(*manifold.getBody0(), point.m_localPointA) ||
                !isOnShape(*manifold.getBody1(), point.m_localPointB))
                manifold.removeContactPoint(i);
        }
    }
}

void applySurface(btCollisionObject& object, const Surface& surface) {
    // Bullet multiplies the two sides' values: roots make that their geometric mean.
    object.setFriction(std::sqrt(clamp(surface.friction, 0, 10)));
    object.setRestitution(std::sqrt(clamp(surface.bounciness, 0.01f, 1)));
}

} // namespace vantor
