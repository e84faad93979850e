#pragma once

#include "platform/physics/Collider.h"

namespace vantor {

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
    bool isGrounded() const;
    Vec3 velocity() const;
};

} // namespace vantor
