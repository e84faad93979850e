#pragma once

#include "platform/physics/RigidBody.h"

#include <limits>

namespace vantor {

/// Ties its object's body to another, as they stand when it first acts. The two do not collide.
/// The fields may change at any time: they are taken up at the next step.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody; ///< Empty ties it to the world.
    Vec3 anchor;                  ///< Local.
    /// Beyond these the joint destroys itself.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
};

struct JointSpring {
    float spring = 0;
    float damper = 0;
};

class FixedJoint : public Joint {};

class HingeJoint : public Joint {
public:
    Vec3 axis{1, 0, 0}; ///< Local.
    bool useLimits = false;
    float minAngle = 0;
    float maxAngle = 0;
    bool useSpring = false;
    JointSpring spring;
    float targetAngle = 0;
    bool useMotor = false;
    float motorSpeed = 0; ///< Degrees a second.
    float motorTorque = 0;

    float angle() const;
};

/// Limits on each local axis: equal ends lock it, and a low end above the high one frees it.
class ConfigurableJoint : public Joint {
public:
    Vec3 linearLow;
    Vec3 linearHigh;
    Vec3 angularLow;
    Vec3 angularHigh;
    JointSpring linearSpring; ///< Both pull towards the starting pose.
    JointSpring angularSpring;

    Vec3 angles() const; ///< From the starting pose, signed.
};

} // namespace vantor
