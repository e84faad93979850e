#pragma once

#include "content/maps/scenery/Atlas.h"
#include "content/maps/scenery/Scenery.h"

namespace vantor {

/// Asphalt, kerbs, pavements, verges, medians, bridges and railway track.
void addRoadSurfaces(Scenery& scenery);
void addRoadMarkings(Scenery& scenery);
/// Lamps, guard rails, fences and traffic signs.
void addRoadFurniture(Scenery& scenery);
/// What only the detail scene has: wires, benches, parasols, boats, cattle.
void addRoadsideDetails(Scenery& scenery);

// Pieces of the furniture, each at a site facing the road, or along a line.
class Site;
/// A kerb and a pavement `width` across on the right of the line of the kerb, the asphalt's edge.
void addPavement(Scenery& scenery, const Path& kerb, float width, Layer surface);
void addStreetPole(Site site);
void addGuardRail(Scenery& scenery, const Path& line);
void addFence(Scenery& scenery, const Path& line, Atlas::Plant picture, float height);
/// On a beach.
void addKiosk(Site site);
/// What stops a bus of an umbrella that the map's pool stands there.
void addUmbrella(Site site);
void addBin(Site site);
/// Afloat.
void addBoat(Site site);

/// The feet of the poles that carry a street's lamps and wires, facing the road.
std::vector<Spot> polesOf(const Scenery& scenery, Way way);
/// Whether a stop or a landmark takes up the side of the way within `reach` of a station.
bool isTaken(const RoadNetwork& network, Way way, float station, float reach);

} // namespace vantor
