#pragma once

#include "content/maps/TileFeatures.h"

namespace vantor {

class Object;

/// Parking, toll gates, speed cameras, slow zones and the halts of traffic buses.
void addRoadFurniture(Object& parent, const TileFeatures& features);
/// Gives the arm, which reaches to the right from `pivot` and lifts about its z.
Object& addBarrierArm(Object& parent, const Spot& pivot);

} // namespace vantor
