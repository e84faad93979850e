#pragma once

#include "controls/cameras/FreeFlight.h"
#include "platform/input/Key.h"

namespace vantor {

// Small camera scripts that the mouse or the joystick steers.

/// Flies like the free camera, but travels twice a frame.
class MouseOrbitCSDemo : public Component, public FreeFlight {
    void onFrame() override { travel(object(), ArrowDirection::kKeys); }
    void onAfterFrame() override;
};

class MouseLookX : public Component {
public:
    enum class RotationAxes { MouseXAndY, MouseX, MouseY };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumY = -60;
    float maximumY = 60;
    float rotationY = 0;

private:
    void onStart() override;
    void onFrame() override;
};

/// Steps back and forth with the mouse wheel.
class Camera_Distance : public Component {
    void onFrame() override;
};

/// Yaws and rolls while the right button drags.
class Camera_Rotation : public Component {
public:
    float Angle_Y = 0;
    float Angle_Z = 0;

private:
    void onStart() override;
    void onFrame() override;

    Vec2 Last_Mouse_Pos;
};

class RoatateCamera : public Component {
public:
    float senstivity = 5;

private:
    void onFrame() override;
};

/// A smoothed mouse look, with travel on four keys.
class CombinedMouseLookAndCameraMove : public Component {
public:
    bool lockCursor = false;
    Vec2 clampInDegrees{360, 180}; ///< The whole range; 360 is no limit.
    Vec2 sensitivity{2, 2};
    Vec2 smoothing{3, 3};
    Vec2 targetDirection;
    Vec2 targetCharacterDirection;
    Ref<Object> characterBody; ///< When set, it takes the yaw.
    float speed = 5;
    Key fwdKey = Key::Digit1;
    Key leftKey = Key::Digit2;
    Key backKey = Key::Digit3;
    Key rightKey = Key::Digit4;

private:
    void onStart() override;
    void onFrame() override;
    void look();

    Vec2 _mouseAbsolute;
    Vec2 _smoothMouse;
};

} // namespace vantor
