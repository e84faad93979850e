/*
 * Presets the axis names and the gated lever for a steering wheel, and rescales its steering.
 */
#include "platform/vehicle/modular/ModularDeviceInput.h"

#include "platform/input/Input.h"

namespace vantor {

ModularDeviceInput::ModularDeviceInput() {
    steerAxis = "Wheel Steer";
    throttleAxis = "Wheel Throttle";
    brakeAxis = "Wheel Brake";
    clutchAxis = "Wheel Clutch";
    gatedShifter = true;
}

void ModularDeviceInput::OnEnableVehicle() {
    if (!Input::hasWheel()) setEnabled(false);
}

float ModularDeviceInput::shapeSteering(float axis) const {
    // A 1080 degree wheel has turned its 900 degrees at 0.833 of its axis, and 0.833 * 1.2 is full
    // lock.
    constexpr float kLongTurnGain = 1080.0f / 900.0f;
    return clamp(deviceModel == 1 ? axis * kLongTurnGain : axis, -1, 1);
}

} // namespace vantor
