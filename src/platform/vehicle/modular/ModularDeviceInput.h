#pragma once

#include "platform/vehicle/modular/ModularStandardInput.h"

namespace vantor {

/// Drives a modular vehicle from a steering wheel with pedals and an H-pattern lever. It switches itself off when it
/// is enabled with no wheel plugged in.
class ModularDeviceInput : public ModularStandardInput {
public:
    ModularDeviceInput();

    /// 0 for a wheel that turns 900 degrees, 1 for one that turns 1080: both reach full lock after the same turn.
    int deviceModel = 0;

    void OnEnableVehicle() override;

private:
    float shapeSteering(float axis) const override;
};

} // namespace vantor
