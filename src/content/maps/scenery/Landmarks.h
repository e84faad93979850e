#pragma once

#include "content/maps/scenery/Site.h"

namespace vantor {

/// The level ground that the map's landmarks need.
std::vector<Pad> landmarkPads(const RoadNetwork& network);

/// Builds the tile's landmarks and reserves their ground. Throws for a kind that it does not know.
void addLandmarks(Scenery& scenery);

/// The builders. One with a plot stands in the middle of it and faces the road; one without stands on the road's
/// edge and faces the oncoming driver, so the road lies to its right (+x).
namespace Landmarks {

using Builder = void(Site& site, const Landmark& landmark);

Builder church, chapel, fuelStation, footballPitch, farm, stall, factory;
Builder waterTower, lighthouse, windTurbine, waterMill, ferrisWheel, pier;
Builder sign, gantry, messageSign, billboard, speedCamera, clock, footbridge, brokenBus;

} // namespace Landmarks

} // namespace vantor
