/*
 * Turns and moves a free camera, keeping its angles and boost time between frames. Travel follows
 * the camera's current rotation, so turning first makes a step use the new heading.
 */
#include "controls/cameras/FreeFlight.h"

#include "controls/onscreen/Joystick.h"
#include "core/QENCONTROL.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

constexpr float kPitchGain = -3;
constexpr float kLongestRun = 1000;

// Opposite keys cancel out, and a value that matches no arrow constant, such as 0, gives no
// movement.
Vec3 travelDirection(int arrow) {
    const auto wants = [arrow](int direction, Key key) {
        return float(arrow == direction || (arrow == ArrowDirection::kKeys && Input::held(key)));
    };
    return {wants(ArrowDirection::kRight, Key::D) - wants(ArrowDirection::kLeft, Key::A), 0,
            wants(ArrowDirection::kUp, Key::W) - wants(ArrowDirection::kDown, Key::S)};
}

} // namespace

void FreeFlight::turnByJoystick(Object& camera) {
    yawFreeCam += speedH * Joystick::InputDirection.x;
    pitchFreeCam += speedV * Joystick::InputDirection.z * kPitchGain;
    camera.setEuler({pitchFreeCam, yawFreeCam, 0});
}

void FreeFlight::travel(Object& camera, int arrowDirection) {
    Vec3 velocity = travelDirection(arrowDirection);
    if (QENCONTROL::apertandoShift || QENCONTROL::apertandoCtrl) {
        totalRun += Time::delta();
        // Boost grows with time held: from totalRun 1, two seconds of Shift at 100 reach a speed
        // of 300.
        velocity *= totalRun * (QENCONTROL::apertandoShift ? shiftAdd : ctrlAdd);
        velocity = glm::clamp(velocity, -maxShift, maxShift);
    } else {
        // Boost fades by half per frame, never below 1: 4 becomes 2, then 1.
        totalRun = clamp(totalRun * 0.5f, 1, kLongestRun);
        velocity *= mainSpeed;
    }
    Vec3 step = camera.toWorldDirection(velocity * Time::delta());
    // Cleared after the turn into world space, so height holds even when the camera is pitched.
    if (Input::held(Key::Space)) step.y = 0;
    camera.setPosition(camera.position() + step);
}

} // namespace vantor
