#pragma once

#include "content/vehicles/VehicleBody.h"

namespace vantor {

namespace bodywork {

enum class RailStyle { SuburbanCab, SuburbanCar, MetroCab, MetroCar, Diesel, Hopper, Tanker, Container };

/// The origin is level with the top of the rails, halfway along.
std::shared_ptr<const Model> railModel(RailStyle style);

} // namespace bodywork

} // namespace vantor
