#pragma once

#include "platform/physics/dynamics/ContactTracker.h"
#include "platform/physics/dynamics/DynamicBody.h"
#include "platform/physics/dynamics/JointLink.h"
#include "platform/physics/dynamics/ObstacleSet.h"

namespace vantor {

/// Moves the dynamic bodies under their forces, joints, constraints and contacts.
class BodySimulation {
public:
    explicit BodySimulation(ColliderIndex& colliders);

    DynamicBody& add(RigidBody& body);
    void remove(DynamicBody& body);
    void add(Joint& joint);
    void remove(Joint& joint);
    void add(BodyConstraint& constraint);
    void remove(BodyConstraint& constraint);
    /// A body has come, gone or changed its parent.
    void markTreeChanged() { treeChanged_ = true; }

    /// Takes up what the game has written to the transforms, then shows the poses at `blend`: 1 is the latest step.
    void showPoses(float blend);
    void followTransforms();
    void followOriginShift(Vec3 offset);
    void step(float dt);
    void sendCalls() const { contacts_.sendCalls(); }

private:
    void followTree();
    void bindConstraints();

    ColliderIndex& colliders_;
    BulletWorld bullet_;
    ObstacleSet obstacles_;
    std::vector<std::unique_ptr<DynamicBody>> bodies_; ///< Outer ones first.
    std::vector<std::unique_ptr<JointLink>> joints_;
    std::vector<BodyConstraint*> unbound_;
    ContactTracker contacts_;
    bool treeChanged_ = false;
};

} // namespace vantor
