#pragma once

#include "platform/physics/Collider.h"

namespace vantor {

/// What a wheel did in the last step. Flat vectors have x to its right and y ahead.
struct WheelState {
    bool grounded = false;
    Vec3 point; ///< Where it touches the ground, in world space.
    Vec3 normal{0, 1, 0};
    Surface ground;
    float compression = 0;     ///< m from full extension; past the travel it is on its bump stop.
    float downforce = 0;       ///< N.
    float angularVelocity = 0; ///< rad/s, negative backwards.
    Vec2 contactVelocity;      ///< m/s of the hub over the ground.
    Vec2 slip;                 ///< m/s of the tread over the ground.
    float driveTorque = 0;     ///< N m that it took from its `DriveCoupling`.
    float gripTorque = 0;      ///< N m beyond which it would lock or spin.

    float combinedSlip() const { return length(slip); }
    /// How much faster than the road the tread runs, in m/s, whichever way it turns.
    float spinSpeed() const { return -slip.y * sign(angularVelocity); }
};

} // namespace vantor
