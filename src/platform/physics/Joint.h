#pragma once

#include "platform/physics/RigidBody.h"

#include <limits>

namespace vantor {

struct JointSpring {
    float spring = 0; ///< N/m, or N m/rad.
    float damper = 0;
};

/// What every kind of joint comes down to: six axes, in metres and degrees, each locked unless it says otherwise.
struct JointAxes {
    struct Axis {
        float low = 0;
        float high = 0;
        JointSpring spring;
        float target = 0;
        float motorSpeed = 0;
        float motorForce = 0;
    };
    Quat frame; ///< In the object's space.
    bool turnsMostAboutX = false;
    Axis linear[3];
    Axis angular[3];
};

/// Ties its object's body to another, as they stand when it first acts. The two do not collide.
/// The fields may change at any time: they are taken up at the next step.
class Joint : public Component {
public:
    Ref<RigidBody> connectedBody; ///< Empty ties it to the world.
    Vec3 anchor;                  ///< Local.
    /// Beyond these the joint destroys itself.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();

protected:
    Vec3 angles_;

private:
    friend class JointLink;

    virtual JointAxes axes() const = 0;
    void onEnable() override;
    void onDisable() override;
};

class FixedJoint : public Joint {
    JointAxes axes() const override { return {}; }
};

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

    float angle() const { return angles_.x; }

private:
    JointAxes axes() const override;
};

/// Limits on each local axis: equal ends lock it, and a low end above the high one frees it. The turn about x
/// must stay within a right angle.
class ConfigurableJoint : public Joint {
public:
    Vec3 linearLow;
    Vec3 linearHigh;
    Vec3 angularLow;
    Vec3 angularHigh;
    JointSpring linearSpring; ///< Both pull towards the starting pose.
    JointSpring angularSpring;

    Vec3 angles() const { return angles_; } ///< From the starting pose, signed.

private:
    JointAxes axes() const override;
};

} // namespace vantor
