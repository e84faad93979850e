/*
 * Pausing saves both velocities and makes the body kinematic; resuming undoes this in reverse
 * order.
 */
#include "platform/vehicle/classic/RigidBodyPause.h"

namespace vantor {

void RigidBodyPause::setPaused(bool paused) {
    // A second pause must not overwrite the saved velocities with those of the held body.
    if (paused == paused_) return;
    paused_ = paused;
    const auto body = object().get<RigidBody>();
    if (!body) return;
    if (paused) {
        velocity_ = body->velocity();
        angularVelocity_ = body->angularVelocity();
    }
    body->setKinematic(paused);
    if (paused) return;
    body->setVelocity(velocity_);
    body->setAngularVelocity(angularVelocity_);
}

} // namespace vantor
