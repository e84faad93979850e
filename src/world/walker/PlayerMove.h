#pragma once

#include "platform/input/Key.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

#include <string>

namespace vantor {

class CharacterController;

/// Walks, runs and jumps its object's character controller by the keys.
class PlayerMove : public Component {
public:
    std::string horizontalInputName;
    std::string verticalInputName;
    float walkSpeed = 0;
    float runSpeed = 0;
    float runBuildUpSpeed = 0;
    Key runKey = Key::None;
    Key jumpKey = Key::None;
    float movementSpeed = 0;
    float slopeForce = 0;          ///< Presses it down on slopes, so that it does not hop down them.
    float slopeForceRayLength = 0; ///< In half heights of the controller.
    Curve jumpFallOff;             ///< Upward speed over the time in the air.
    float jumpMultiplier = 0;
    bool isJumping = false;

private:
    void onCreate() override;
    void onFrame() override { PlayerMovement(); }
    void PlayerMovement();
    void SetMovementSpeed();
    void JumpInput();
    bool OnSlope() const;
    Routine JumpEvent();

    Ref<CharacterController> charController;
    float fallSpeed_ = 0;
};

} // namespace vantor
