#pragma once

#include "content/maps/network/RoadNetwork.h"

/// Where things stand by the road. The scenery that shows them and the features that make them work both ask here.
namespace vantor::Sites {

/// From the kerb back to the middle of a shelter's bench.
constexpr float kBenchSetBack = 2.75f;
constexpr float kBenchLength = 3;
constexpr float kRailHeight = 0.45f; ///< Over the line of the railway.
constexpr float kTollIslandWidth = 1.4f;
/// The yellow box painted at a kerbside stop: its line runs this far out from the kerb, it is this wide, and it reaches
/// this far either way of the stop's middle.
constexpr float kBayFromKerb = 0.25f;
constexpr float kBayWidth = 2.9f;
constexpr float kBayHalfLength = 11;

/// On the kerb in front of a stop's shelter, facing the road.
Spot platformOf(const RoadNetwork& network, const Stop& stop);

/// The middle of where a bus that stands at a stop may be, facing with the traffic, and its width across and length
/// along: the painted bay and the lane beside it, or at a median stop the bus lane.
std::pair<Spot, Vec2> stopAreaOf(const RoadNetwork& network, const Stop& stop);

/// On the outer edge of the road, level with a landmark, facing with the traffic of that side.
Spot vergeOf(const RoadNetwork& network, const Landmark& landmark);

/// The middle of the window on a speed camera's post, facing the oncoming driver.
Spot speedDisplayOf(const RoadNetwork& network, const Landmark& camera);

/// The middle of a station's forecourt, behind its platform, facing the loop.
Spot forecourtOf(const RoadNetwork& network, const Station& station);

} // namespace vantor::Sites
