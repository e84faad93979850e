#pragma once

#include "platform/physics/collision/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

namespace vantor {

class ColliderIndex;
class DynamicBody;

/// What the user pointer of every Bullet object points at.
struct SolidParts {
    std::vector<ProxyLink> colliders; ///< In the order of a compound's children.
    DynamicBody* body = nullptr;      ///< None for an obstacle.

    static const SolidParts& of(const btCollisionObject& object) {
        return *static_cast<const SolidParts*>(object.getUserPointer());
    }
};

/// Bullet's pipeline, set up for this game. Gravity, forces and drag are worked into the velocities before each step.
class BulletWorld {
public:
    explicit BulletWorld(const ColliderIndex& colliders);

    btDiscreteDynamicsWorld& world() { return world_; }
    /// Drops the contacts that were found for an object's old shape or place.
    void forgetContacts(btCollisionObject& object);

private:
    class Dispatcher final : public btCollisionDispatcher {
    public:
        Dispatcher(btCollisionConfiguration& configuration, const ColliderIndex& colliders)
            : btCollisionDispatcher(&configuration), colliders_(colliders) {}
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                       btDispatcher* dispatcher) override;

    private:
        const ColliderIndex& colliders_;
    };

    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
};

void applySurface(btCollisionObject& object, const Surface& surface);

} // namespace vantor
