/*
 * Drives a wheel by torque and brakes it by angular drag, breaks a hinge on tilt, and parents an
 * object to a trigger while it is inside. The wheel reads the keys in the frame step and applies
 * the resulting torque in the physics step.
 */
#include "world/walker/PhysicsProps.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"

namespace vantor {

void Drive_Wheel::onStart() {
    body_ = object().get<RigidBody>();
    body_->setAngularDrag(Idle_Drag);
    object().setLayer(kWheelLayer);
    Physics::ignoreLayerCollision(0, kWheelLayer);
    Physics::ignoreLayerCollision(kWheelLayer, kWheelLayer, false);
}

void Drive_Wheel::onFrame() {
    const float pedal = Input::axis("Vertical");
    if (!Drive_Flag) {
        Target_Torque = 0;
        // Braking needs a negative axis: a pedal of -0.6 with a Brake_Drag of 5 gives a drag of 3.
        body_->setAngularDrag(Input::held(Key::S) ? -pedal * Brake_Drag : Idle_Drag);
    } else if (Input::held(Key::W)) {
        Target_Torque = lerp(0, Max_Torque, pedal);
    }
    // Torque climbs gradually but drops at once: from 0 to 800 at 200 a second takes four seconds,
    // while a lower target is reached in the same frame.
    Current_Torque = std::min(Target_Torque, Current_Torque + Accelerate_Rate * Time::delta());
}

void Drive_Wheel::onPhysicsStep() {
    constexpr float kTopSpin = 50;
    body_->addTorque(object().right() * Current_Torque);
    const Vec3 spin = body_->angularVelocity();
    if (length(spin) > kTopSpin) body_->setAngularVelocity(normalized(spin) * kTopSpin);
}

void Break_Joint::onFrame() {
    constexpr float kBreakingTilt = 30;
    // The wrapped difference matters: an angle of 350 counts as a tilt of 10, and the hinge holds.
    if (std::abs(deltaAngle(object().euler().z, 0)) <= kBreakingTilt) return;
    if (const Ref<HingeJoint> hinge = object().get<HingeJoint>()) hinge->destroy();
    destroy();
}

void CarAttach::onTriggerEnter(Collider& other) {
    if (&other.object() == Player.get()) Player->setParent(object());
}

void CarAttach::onTriggerExit(Collider& other) {
    if (&other.object() == Player.get()) Player->setParent({});
}

} // namespace vantor
