#pragma once

#include "content/maps/network/RoadNetwork.h"

namespace vantor {

/// The ways that a line takes, from its first station's loop to its last one's. Throws when there is no road.
std::vector<Way> findWays(const RoadNetwork& network, const LineDescription& line);

/// The line as a bus drives it: in the right-hand lane, pulling in at the stops, from its start to its last stop.
Path routeOf(const RoadNetwork& network, const LineDescription& line);

/// How a bus leaves its lane for a stop and rejoins it.
Path bayOf(const RoadNetwork& network, const Stop& stop);

} // namespace vantor
