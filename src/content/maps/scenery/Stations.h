#pragma once

#include "content/maps/scenery/Scenery.h"

namespace vantor {

/// Bus shelters, bus stations, garages and toll plazas.
void addStations(Scenery& scenery);

class Site;
/// A stop's shelter, its site on the kerb; a bench `x` along from its site.
void addShelter(Site site);
void addBench(Site& site, float x);

} // namespace vantor
