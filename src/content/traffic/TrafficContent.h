#pragma once

#include "content/maps/TileFeatures.h"

namespace vantor {

class Object;

/// The vehicle sets and livery scenes of every map, and the exhibits.
void registerTraffic();
/// The controller and the pool of parked cars, once in each driving scene.
void addTrafficSystem();
/// Lanes, junction rules, parking, tolls, speed cameras and rails.
void addTileTraffic(Object& root, const TileFeatures& features);

} // namespace vantor
