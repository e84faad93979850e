#pragma once

#include "content/maps/TileFeatures.h"

namespace vantor {

class Object;

/// Traffic keeps out of station loops, which are the player's.
bool carriesTraffic(const Lane& lane);
/// A chain of nodes for each lane that traffic uses, with its forks and spawners.
void addLaneNodes(Object& parent, const TileFeatures& features);
void addRailNodes(Object& parent, const TileFeatures& features);

} // namespace vantor
