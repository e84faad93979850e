/*
 * Registers joints with the body simulation while they are enabled, and reduces hinge and
 * configurable joints to the common six axes, built from the current fields at each call.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsWorld.h"

namespace vantor {

void Joint::onEnable() { PhysicsWorld::current().bodies.add(*this); }

void Joint::onDisable() { PhysicsWorld::current().bodies.remove(*this); }

JointAxes HingeJoint::axes() const {
    JointAxes all{.turnsMostAboutX = true};
    // Turns x onto the hinge axis; a zero or non-finite axis keeps the default frame.
    if (isFinite(axis) && axis != Vec3()) all.frame = fromToRotation(kRight, normalized(axis));
    // Without limits, low 1 above high -1 frees this turn. The other five axes keep equal ends and
    // stay locked.
    all.angular[0] = {.low = useLimits ? minAngle : 1,
                      .high = useLimits ? maxAngle : -1,
                      .spring = useSpring ? spring : JointSpring(),
                      .target = targetAngle,
                      .motorSpeed = motorSpeed,
                      .motorForce = useMotor ? motorTorque : 0};
    return all;
}

JointAxes ConfigurableJoint::axes() const {
    JointAxes all;
    for (int i = 0; i < 3; ++i) {
        all.linear[i] = {.low = linearLow[i], .high = linearHigh[i], .spring = linearSpring};
        all.angular[i] = {.low = angularLow[i], .high = angularHigh[i], .spring = angularSpring};
    }
    return all;
}

} // namespace vantor
