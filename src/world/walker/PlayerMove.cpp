/*
 * Moves a character controller by walking and gravity in each frame, while a jump runs beside that
 * as a routine adding its own upward moves over several frames. The two meet in isJumping, which
 * blocks a second jump and the press onto slopes until the routine ends.
 */
#include "world/walker/PlayerMove.h"

#include "platform/files/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

namespace vantor {

void PlayerMove::onCreate() { charController = object().get<CharacterController>(); }

void PlayerMove::PlayerMovement() {
    const Vec2 stick(Input::axis(horizontalInputName), Input::axis(verticalInputName));
    Vec3 direction = object().forward() * stick.y + object().right() * stick.x;
    // Both axes at 1 would give a length of about 1.41 and a faster diagonal; shorter input is
    // left alone, so a half-pushed stick still walks slowly.
    if (length(direction) > 1) direction = normalized(direction);

    // On the ground the speed restarts from zero but still gains one frame of gravity, so the
    // controller keeps being pressed down.
    fallSpeed_ = (charController->isGrounded() ? 0 : fallSpeed_) + Physics::kGravity.y * Time::delta();
    charController->move((direction * movementSpeed + kUp * fallSpeed_) * Time::delta());
    if (stick != Vec2() && OnSlope())
        charController->move(-kUp * charController->height() / 2.0f * slopeForce * Time::delta());
    SetMovementSpeed();
    JumpInput();
}

void PlayerMove::SetMovementSpeed() {
    movementSpeed = lerp(movementSpeed, Input::held(runKey) ? runSpeed : walkSpeed, Time::delta() * runBuildUpSpeed);
}

bool PlayerMove::OnSlope() const {
    constexpr float kLevel = 0.99999f;
    if (isJumping) return false;
    // With a height of 2 and a slopeForceRayLength of 1.5, the ray reaches 1.5 below the object's
    // position.
    const auto hit = Physics::raycast({object().position(), -kUp}, charController->height() / 2 * slopeForceRayLength);
    if (!hit || hit->normal.y > kLevel) return false;
    Log::info("OnSlope");
    return true;
}

void PlayerMove::JumpInput() {
    if (!Input::pressed(jumpKey) || isJumping) return;
    isJumping = true;
    startRoutine(JumpEvent());
}

Routine PlayerMove::JumpEvent() {
    // Runs however the routine ends. Without it a jump cut short would leave isJumping set, and no
    // other could start.
    const ScopeGuard land([this] {
        if (charController) charController->slopeLimit = 45;
        isJumping = false;
    });
    charController->slopeLimit = 90;
    float timeInAir = 0;
    bool hitCeiling = false;
    // The move comes before the test, because the controller still stands on the ground when the
    // jump begins.
    do {
        hitCeiling = charController->move(kUp * jumpFallOff.evaluate(timeInAir) * jumpMultiplier * Time::delta()).above;
        timeInAir += Time::delta();
        co_await nextFrame();
    } while (!charController->isGrounded() && !hitCeiling);
}

} // namespace vantor
