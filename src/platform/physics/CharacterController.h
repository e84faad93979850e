#pragma once

#include "platform/physics/Collider.h"

namespace vantor {

struct Intrusion;

/// A capsule that is walked through the world, sliding along what it meets.
class CharacterController : public CapsuleCollider {
public:
    float slopeLimit = 45;
    float stepOffset = 0.3f;

    struct Blocked {
        bool below = false;
        bool sides = false;
        bool above = false;
    };
    Blocked move(Vec3 displacement);
    /// Walks for one frame at a level velocity, falling as it must. Gives whether it is grounded.
    bool simpleMove(Vec3 velocity);
    bool isGrounded() const { return grounded_; }
    Vec3 velocity() const { return velocity_; }

private:
    Vec3 wayOut(const Intrusion& intrusion, float soles, Blocked& blocked) const;
    bool isStep(const Intrusion& intrusion, float soles, float walkable) const;

    Vec3 velocity_;
    float fallSpeed_ = 0;
    bool grounded_ = false;
};

} // namespace vantor
