#pragma once

#include "platform/physics/dynamics/BulletWorld.h"

#include <map>

namespace vantor {

/// The static and kinematic colliders that are within a dynamic body's reach. Bullet knows only of these, so the size
/// of the map and the traffic on it cost it nothing.
class ObstacleSet {
public:
    explicit ObstacleSet(BulletWorld& bullet) : bullet_(bullet) {}
    ~ObstacleSet();

    void gatherFor(DynamicBody& body, ColliderIndex& colliders, float dt);
    /// Drops those that no body has gathered since the last call.
    void dropUnused();

private:
    struct Obstacle {
        SolidParts parts;
        ColliderShape shape; ///< It also keeps a mesh alive.
        std::unique_ptr<btCollisionShape> bulletShape;
        btCollisionObject object;
        bool used = false;
    };
    /// Gives whether it was new or has changed.
    bool update(Obstacle& obstacle, const ColliderProxy& proxy);
    void wakeWhatTouches(const btCollisionObject& object);

    BulletWorld& bullet_;
    std::map<std::uint64_t, Obstacle> bySerial_;
};

} // namespace vantor
