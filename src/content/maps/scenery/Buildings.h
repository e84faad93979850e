#pragma once

#include "content/maps/scenery/Site.h"

namespace vantor {

/// A kind of building, and the plots that it fits.
struct BuildingKind {
    /// The site is the middle of the plot's front, facing the road; `plot` is its width and depth.
    void (*build)(Site& site, Vec2 plot);
    int fewestBays;
    int mostBays;
    float depth;
};

/// One of the kinds that a built-up roadside is made of. Those in the rows behind are the plainer ones.
const BuildingKind& pickBuilding(Roadside roadside, bool frontRow, Rng& rng);

/// Lines the tile's built-up roads.
void addBuildings(Scenery& scenery);

void buildCottage(Site& site, Vec2 plot);
void buildWarehouse(Site& site, Vec2 plot);

} // namespace vantor
