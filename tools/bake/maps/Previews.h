#pragma once

#include "content/maps/network/RoadNetwork.h"

namespace vantor::bake {

/// Draws a map and each of its lines from above, for the choice scenes.
void bakePreviews(const MapDescription& map, const RoadNetwork& network);

} // namespace vantor::bake
