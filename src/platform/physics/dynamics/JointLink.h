#pragma once

#include "platform/physics/Joint.h"
#include "platform/physics/dynamics/BulletWorld.h"

namespace vantor {

/// The simulated side of a joint. An end that is kinematic, or is the world, is a fixed stand-in that follows it.
class JointLink {
public:
    JointLink(Joint& joint, BulletWorld& bullet);
    ~JointLink() { release(); }

    Joint& joint() const { return joint_; }
    /// Takes up the joint's fields and the present kinds of its bodies.
    void beginStep();
    /// Gives whether it has broken.
    bool endStep();
    /// Call before a body goes.
    void releaseIfHolding(const btRigidBody& body);
    void shiftOrigin(Vec3 offset);

private:
    /// The Bullet body for one end, and where that is in the space of the end's object.
    struct End {
        btRigidBody* body;
        Vec3 centerOfMass;
    };
    End endFor(const Ref<RigidBody>& body);
    void release();
    void configure(const JointAxes& axes);

    Joint& joint_;
    BulletWorld& bullet_;
    btRigidBody standIn_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    btJointFeedback feedback_;
    Ref<RigidBody> own_;
    std::uint64_t connectedId_ = 0;     ///< 0 for the world.
    std::optional<RigidPose> restPose_; ///< Of its object, in the connected one's space.
};

} // namespace vantor
