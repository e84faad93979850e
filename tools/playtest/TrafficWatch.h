#pragma once

#include "platform/math/Math.h"

namespace vantor {

/// Told every frame of a drive where the bus is, it notes how long the bus goes without a vehicle coming into sight.
namespace TrafficWatch {

/// A new trip starts a new watch.
void restart();
void look(Vec3 busPosition);
/// The longest stretch, in seconds, since the watch started.
double quietest();

} // namespace TrafficWatch
} // namespace vantor
