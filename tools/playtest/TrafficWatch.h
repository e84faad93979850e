#pragma once

#include "platform/math/Math.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"

namespace vantor {

/// Told every frame of a drive where the bus is, it notes how long the bus goes without a vehicle coming into sight.
namespace TrafficWatch {

/// A new trip starts a new watch.
void restart();
void look(Vec3 busPosition);
/// The traffic's drivers that are running, as found a moment ago.
std::vector<NovoAI_SegueWaypoint*> cars();
/// The longest stretch, in seconds, since the watch started.
double quietest();

} // namespace TrafficWatch
} // namespace vantor
