#pragma once

#include "content/maps/TileFeatures.h"

namespace vantor {

/// The pieces of a path that lie in a tile, relative to its root. They end exactly on the seams.
std::vector<Path> clipToTile(const Path& path, TileCoord tile);

/// Fills `lanes` and `crossroads`.
void findLanes(const RoadNetwork& network, TileFeatures& features);

/// The lane outside junctions that runs nearest to a point, or -1.
int nearestLane(const TileFeatures& features, Vec3 point);

} // namespace vantor
