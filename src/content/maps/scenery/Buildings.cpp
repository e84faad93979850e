/*
 * Fills the built-up roadsides of a tile with buildings, row by row. `addBuildings` sets the order
 * of the rows; `buildRow` walks along the right of one way, draws a kind and a width, asks
 * `suitsBuilding` about the ground, then builds and reserves the plot. What has been reserved
 * counts against later plots, so whatever comes first gets the better places.
 */
#include "content/maps/scenery/Buildings.h"

#include "content/maps/scenery/Masonry.h"

namespace vantor {
namespace {

/// Clear of every road and of water, and level enough for the footings.
bool suitsBuilding(const Scenery& scenery, Spot front, Vec2 plot) {
    constexpr float kSteepestStep = 1.7f;
    if (!scenery.isFree(front, plot)) return false;
    // Tests a grid of three by three points, from the front edge to the back: i = 5 gives column 1
    // and row 1, the right-hand edge halfway back.
    for (int i = 0; i < 9; ++i) {
        const Vec3 point = front.at(plot.x * (i % 3 - 1) / 2, 0, -plot.y * (i / 3) / 2);
        const Landscape::Place place = scenery.land.at(planOf(point));
        if (place.road.clearance < -0.4f || place.sand || place.shore.distance < 12) return false;
        if (std::abs(place.height - front.position.y) > kSteepestStep) return false;
    }
    return true;
}

void buildRow(Scenery& scenery, Way way, float setBack) {
    constexpr float kRetryStep = 2.5f;
    const RoadNetwork& network = scenery.network;
    const RoadClass& section = network.section(way);
    const bool frontRow = setBack == 0;
    const float offset = section.outerEdge() + setBack + (section.pavement > 0 ? 0.1f : 7);
    const Path centre = network.centre(way);
    // A row starts before the road does, to fill the corner of the junction.
    constexpr float kIntoCorner = 3;
    for (float station = -kIntoCorner; station < centre.length();) {
        const Roadside roadside = network.roadside(way, station);
        // The centre line decides which tile a plot belongs to, so that two tiles do not both
        // build it where a road crosses their border.
        if (!landOf(roadside).builtUp || !scenery.tile.holds(centre.at(station).position)) {
            station += 4 * kRetryStep;
            continue;
        }
        // Drawn anew after each refusal, so a gap too tight for one kind may take a narrower one
        // 2.5 m on.
        const BuildingKind& kind = pickBuilding(roadside, frontRow, scenery.rng);
        const Vec2 plot(Masonry::kBay * scenery.rng.range(kind.fewestBays, kind.mostBays + 1), kind.depth);
        Spot front = centre.at(station + plot.x / 2).moved(offset, kKerbHeight, 0).turnedLeft();
        // Rows behind follow the land at the middle of their plot; the front row keeps to the
        // level of the kerb.
        if (!frontRow) front.position.y = scenery.land.height(planOf(front.at(0, 0, -plot.y / 2)));
        if (!suitsBuilding(scenery, front, plot)) {
            station += kRetryStep;
            continue;
        }
        Site site(scenery, front);
        kind.build(site, plot);
        scenery.reserve(front, plot);
        const bool scattered = roadside == Roadside::Village || !frontRow;
        station += plot.x + (scattered && !scenery.dense ? scenery.rng.range(0.0f, 14.0f) : 0);
    }
}

} // namespace

void addBuildings(Scenery& scenery) {
    const auto buildRows = [&](bool mainRoads, float setBack) {
        for (Way way : scenery.ways) {
            if (scenery.network.roads[way.road].main == mainRoads) buildRow(scenery, way, setBack);
        }
    };
    // The main roads get the corner plots.
    buildRows(true, 0);
    buildRows(false, 0);
    // Front plots can be deeper than 24 m, a warehouse's being 42; where they are, the check for
    // free ground turns these rows down.
    buildRows(true, 24);
    buildRows(false, 24);
    buildRows(true, 50);
    if (scenery.dense) buildRows(true, 76);
}

} // namespace vantor
