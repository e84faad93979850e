#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class RigidBody;

/// A wheel that is a body of its own: W drives it, S brakes it. It keeps layers 0 and 8 apart for the whole game.
class Drive_Wheel : public Component {
public:
    static constexpr int kWheelLayer = 8;

    bool Drive_Flag = true; ///< Otherwise it rolls freely and has the brake.
    float Max_Torque = 800;
    float Accelerate_Rate = 200;
    float Brake_Drag = 5;
    float Idle_Drag = 0.1f;
    float Target_Torque = 0;
    float Current_Torque = 0;

private:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;

    Ref<RigidBody> body_;
};

/// Breaks its object's hinge once it has tilted too far about z.
class Break_Joint : public Component {
    void onFrame() override;
};

/// Carries one object along while it is inside the trigger.
class CarAttach : public Component {
public:
    Ref<Object> Player;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace vantor
