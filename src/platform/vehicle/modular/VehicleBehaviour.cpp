/*
 * Attaches a component to its object's vehicle, if that is running, and detaches it when disabled.
 */
#include "platform/vehicle/modular/VehicleBehaviour.h"

namespace vantor {

void VehicleBehaviour::onEnable() {
    const auto found = object().get<ModularVehicle>();
    if (found && found->running()) found->attach(*this);
}

void VehicleBehaviour::onDisable() {
    if (vehicle) vehicle->detach(*this);
}

} // namespace vantor
