#pragma once

#include "content/maps/scenery/Scenery.h"

namespace vantor {

/// Bus shelters, bus stations, garages and toll plazas.
void addStations(Scenery& scenery);

} // namespace vantor
