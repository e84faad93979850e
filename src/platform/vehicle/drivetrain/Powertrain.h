#pragma once

#include "platform/vehicle/drivetrain/Clutch.h"
#include "platform/vehicle/drivetrain/CombustionEngine.h"
#include "platform/vehicle/wheel/WheelSpin.h"

namespace vantor {

/// Joins an engine to the driven wheels for one step. The wheels see it as a flywheel behind a slipping clutch, which
/// the body solver can handle at any gear ratio and step length.
class Powertrain {
public:
    CombustionEngine engine;

    /// `ratio` is engine turns per wheel turn, `engagement` 0..1, `wheelSpeed` the driven wheels' mean in rad/s.
    /// The answer stands for all the driven wheels together.
    DriveCoupling couple(const ClutchSettings& clutch, float ratio, float engagement, float wheelSpeed, float dt);
    /// Ends the step, given the torque in N m that the wheels took.
    void settle(float wheelTorque, float dt);

private:
    float freeSpeed_ = 0.0f;  ///< Where the engine would end the step with no load.
    float torqueGain_ = 0.0f; ///< Wheel torque for each unit of engine torque; 0 when not in gear.
};

} // namespace vantor
