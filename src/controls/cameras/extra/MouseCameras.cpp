/*
 * Turns mouse movement into camera rotation and, in some components, travel. The components share
 * nothing but the two helpers at the top, and those that need a starting angle read it in onStart
 * before the first frame. Most angles are accumulated in members and written out as a whole
 * rotation, so a turn made elsewhere on those axes is overwritten.
 */
#include "controls/cameras/extra/MouseCameras.h"

#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

Vec2 mouseMotion() { return {Input::axis("Mouse X"), Input::axis("Mouse Y")}; }

// The range is the full width around zero: 180 allows -90 to 90, and 360 or more lets the angle
// grow freely.
float limitToRange(float angle, float range) { return range < 360 ? clamp(angle, -range / 2, range / 2) : angle; }

} // namespace

void MouseOrbitCSDemo::onAfterFrame() {
    turnByJoystick(object());
    travel(object(), ArrowDirection::kKeys);
}

void MouseLookX::onStart() {
    // Keeps physics from turning the body against the mouse look.
    if (const auto body = object().get<RigidBody>()) body->setFreezeRotation(true);
}

void MouseLookX::onFrame() {
    const Vec2 turn = mouseMotion() * Vec2(sensitivityX, sensitivityY);
    if (axes == RotationAxes::MouseX) return object().rotate({0, turn.x, 0});
    // Pitch is kept in a member because an angle read back as Euler may return as 350 instead of
    // -10, which would defeat the clamp.
    rotationY = clamp(rotationY + turn.y, minimumY, maximumY);
    const float yaw = object().localEuler().y + (axes == RotationAxes::MouseXAndY ? turn.x : 0);
    object().setLocalEuler({-rotationY, yaw, 0});
}

void Camera_Distance::onFrame() {
    constexpr float kStep = 3;
    if (const float scroll = Input::axis("Mouse ScrollWheel"); scroll != 0)
        object().translate(kForward * kStep * sign(scroll));
}

void Camera_Rotation::onStart() {
    Angle_Y = object().euler().y;
    Angle_Z = object().euler().z;
}

void Camera_Rotation::onFrame() {
    constexpr Vec2 kDegreesPerPixel{0.3f, -0.2f};
    // Taking the position at the press makes the first drag start from zero; otherwise the view
    // would jump by the distance moved since the last drag.
    if (Input::pressed(Key::MouseRight)) Last_Mouse_Pos = Input::mousePosition();
    if (Input::held(Key::MouseRight)) {
        const Vec2 dragged = Input::mousePosition() - std::exchange(Last_Mouse_Pos, Input::mousePosition());
        Angle_Y += dragged.x * kDegreesPerPixel.x;
        Angle_Z += dragged.y * kDegreesPerPixel.y;
    }
    object().setEuler({0, Angle_Y, Angle_Z});
}

void RoatateCamera::onFrame() {
    const Vec2 turn = mouseMotion() * senstivity;
    object().setEuler(object().euler() + Vec3(-turn.y, turn.x, 0));
}

void CombinedMouseLookAndCameraMove::onStart() {
    targetDirection = Vec2(object().localEuler());
    if (characterBody) targetCharacterDirection = Vec2(characterBody->localEuler());
}

void CombinedMouseLookAndCameraMove::onFrame() {
    Input::setCursorLocked(lockCursor);
    look();
    const auto along = [](Key ahead, Key back) { return float(Input::held(ahead)) - float(Input::held(back)); };
    object().translate(Vec3(along(rightKey, leftKey), 0, along(fwdKey, backKey)) * speed * Time::delta());
}

void CombinedMouseLookAndCameraMove::look() {
    const Vec2 motion = mouseMotion() * sensitivity * smoothing;
    // With a smoothing of 3 each frame closes a third of the gap. At sensitivity 2, a single
    // motion of 1 is scaled to 6 and yields 2, then 1.33, and so on, adding up to 6. Smoothing
    // must not be zero, as it divides.
    _smoothMouse = {lerp(_smoothMouse.x, motion.x, 1 / smoothing.x), lerp(_smoothMouse.y, motion.y, 1 / smoothing.y)};
    _mouseAbsolute += _smoothMouse;
    _mouseAbsolute.x = limitToRange(_mouseAbsolute.x, clampInDegrees.x);

    const Quat rest = fromEuler(Vec3(targetDirection, 0));
    object().setLocalRotation(angleAxis(-_mouseAbsolute.y, rest * kRight) * rest);
    _mouseAbsolute.y = limitToRange(_mouseAbsolute.y, clampInDegrees.y);

    // With a body, the camera keeps the pitch alone and the body yaws; without one, the yaw is
    // multiplied onto the pitch just set.
    if (characterBody)
        characterBody->setLocalRotation(angleAxis(_mouseAbsolute.x, characterBody->up()) *
                                        fromEuler(Vec3(targetCharacterDirection, 0)));
    else
        object().setLocalRotation(object().localRotation() *
                                  angleAxis(_mouseAbsolute.x, object().toLocalDirection(kUp)));
}

} // namespace vantor
