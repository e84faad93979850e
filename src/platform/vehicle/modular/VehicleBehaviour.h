#pragma once

#include "platform/vehicle/modular/ModularVehicle.h"

namespace vantor {

/// A component that the modular vehicle on its object calls, for as long as both are enabled.
class VehicleBehaviour : public Component {
public:
    Ref<ModularVehicle> vehicle; ///< Set before `OnEnableVehicle`.

    virtual void OnEnableVehicle() {}
    virtual void UpdateVehicle() {}      ///< Each frame.
    virtual void FixedUpdateVehicle() {} ///< Each physics step, before the vehicle reads its inputs.
    virtual void OnDisableVehicle() {}

private:
    void onEnable() final;
    void onDisable() final;
};

} // namespace vantor
