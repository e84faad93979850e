#pragma once

#include "platform/physics/dynamics/BulletWorld.h"
#include "platform/physics/dynamics/ConstraintGroup.h"

namespace vantor {

/// The simulated side of a body that is enabled and not kinematic.
class DynamicBody {
public:
    DynamicBody(RigidBody& owner, BulletWorld& bullet);
    ~DynamicBody();

    RigidBody& owner() const { return owner_; }
    btRigidBody& bulletBody() { return body_; }
    Vec3 centerOfMass() const { return centerOfMass_; }
    /// The outermost body at or above it.
    const Object& carrier() const { return *carrier_; }
    int depth() const { return depth_; }
    bool hasColliders() const { return !parts_.colliders.empty(); }
    bool collidesWith(const ColliderProxy& other, const ColliderIndex& colliders) const;
    /// What its colliders may touch in the coming step.
    Bounds reach(float dt) const;
    /// At a world point, before the step's impacts.
    Vec3 incomingVelocity(Vec3 point) const;

    /// Notes where in the tree it is.
    void findCarrier();
    /// Takes up a pose that the game has written. Call it on outer bodies first.
    void followTransform();
    /// Puts its object between the last step's pose (0) and this one's (1). Call it on outer bodies first.
    void showPose(float blend);
    void followOriginShift();

    void updateShape();
    void beginStep(float dt);
    void endStep();

private:
    void rebuildShape();
    void applyForces(float dt);
    void placeBulletBody();

    RigidBody& owner_;
    BulletWorld& bullet_;
    SolidParts parts_;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes_;
    std::unique_ptr<btCollisionShape> shape_;
    btRigidBody body_;
    ConstraintGroup constraints_;
    Ref<Object> carrier_;
    int depth_ = 0;
    Vec3 centerOfMass_;
    Vec3 inertiaPerKg_{1};
    RigidPose previous_;
    RigidPose current_;
    RigidPose shown_; ///< As read back from the object: any other pose there was written by the game.
    bool teleported_ = false;
    Vec3 incomingVelocity_;
    Vec3 incomingSpin_;
};

} // namespace vantor
