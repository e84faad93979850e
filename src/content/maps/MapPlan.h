#pragma once

#include "content/maps/network/RoadNetwork.h"

#include <memory>

namespace vantor {

/// A map's description with the road network that follows from it.
struct MapPlan {
    const MapDescription& description;
    RoadNetwork network;
};
using MapPlanPtr = std::shared_ptr<const MapPlan>;

/// Worked out on first use; the last one asked for is kept. Any thread.
MapPlanPtr mapPlanOf(const MapDescription& description);

} // namespace vantor
