#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// What the on-screen arrows pass, laid out as on a keypad.
namespace ArrowDirection {
inline constexpr int kKeys = -1; ///< No arrow: W, A, S and D decide.
inline constexpr int kDown = 2;
inline constexpr int kLeft = 4;
inline constexpr int kRight = 6;
inline constexpr int kUp = 8;
} // namespace ArrowDirection

/// The steering and travel of a camera that flies freely.
class FreeFlight {
public:
    float yawFreeCam = 0;
    float pitchFreeCam = 0;
    float speedH = 2; ///< Degrees a frame at full joystick.
    float speedV = 2;
    float mainSpeed = 10;
    float shiftAdd = 100; ///< Speed gained for each second that Shift is held.
    float ctrlAdd = 0.2f;
    float maxShift = 1000;
    float totalRun = 1;

protected:
    void turnByJoystick(Object& camera);
    void travel(Object& camera, int arrowDirection);
};

} // namespace vantor
