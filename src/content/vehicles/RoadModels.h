#pragma once

#include "content/vehicles/VehicleBody.h"

namespace vantor {

namespace bodywork {

enum class RoadStyle { Hatchback, Saloon, Estate, PickUp, Van, BoxLorry, Tractor, BoxTrailer, TankTrailer };

/// A trailer's origin is between its axles, this far behind its kingpin.
inline constexpr float kTrailerReach = 8;
/// Where a tractor carries the kingpin.
inline constexpr float kHitchZ = -1.6f;

std::shared_ptr<const Model> roadModel(RoadStyle style, std::uint32_t paint);

} // namespace bodywork

} // namespace vantor
