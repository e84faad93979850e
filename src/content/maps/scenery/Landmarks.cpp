/*
 * Places each landmark of the road network by one table, which gives its kind a builder and the
 * measures of a plot. Both public functions get the spot from spotOf, so the levelled pad and the
 * building on it share one middle. A radius of 0 marks a kind without a plot, and this changes
 * where it stands, which way it turns and what ground it reserves.
 */
#include "content/maps/scenery/Landmarks.h"

#include "content/maps/network/Sites.h"
#include "content/maps/scenes/Exhibits.h"

#include <algorithm>
#include <stdexcept>

namespace vantor {
namespace {

struct Kind {
    std::string_view name;
    Landmarks::Builder* build;
    float radius = 0; ///< Of its plot; 0 for what stands on the verge.
    float setBack = 0;
    bool levelled = true;
};

void exhibitYard(Site& site, const Landmark&) {
    site.pave(Layer::Paving, {0, -0.02f, 0}, Vec2(kExhibitYardSize));
    site.scenery.addFixture("Exhibits", site.spot, placeExhibits);
}

using namespace Landmarks;

constexpr Kind kKinds[] = {
    {"church", church, 24},
    {"chapel", chapel, 12},
    {"fuel", fuelStation, 22},
    {"football", footballPitch, 30, 2},
    {"farm", farm, 26, 8},
    {"stall", stall, 6, 1},
    {"factory", factory, 34, 2},
    {"water tower", waterTower, 8, 2},
    {"lighthouse", lighthouse, 10, 14},
    {"wind turbine", windTurbine, 8, 55, false},
    {"water mill", waterMill, 10, 8},
    {"ferris wheel", ferrisWheel, 15, 1},
    {"pier", pier, 4, 0, false},
    {"billboard", billboard, 6, 2},
    {"exhibits", exhibitYard, kExhibitYardSize / 2},
    {"sign", Landmarks::sign},
    {"gantry", gantry},
    {"message sign", messageSign},
    {"speed camera", speedCamera},
    {"clock", Landmarks::clock},
    {"footbridge", footbridge},
    {"broken bus", brokenBus},
};

const Kind& kindOf(const Landmark& landmark) {
    const auto found = std::ranges::find(kKinds, landmark.description.kind, &Kind::name);
    if (found == std::end(kKinds)) throw std::runtime_error("unknown landmark \"" + landmark.description.kind + "\"");
    return *found;
}

Spot spotOf(const RoadNetwork& network, const Landmark& landmark) {
    const Kind& kind = kindOf(landmark);
    // Beside a pavement the origin is raised by the kerb; elsewhere it lies just 0.02 above the
    // verge.
    const float lift = network.section(landmark.way).pavement > 0 ? kKerbHeight : 0.02f;
    const Spot verge = Sites::vergeOf(network, landmark).moved(0, lift, 0);
    // The spot is the middle of a plot, so the radius adds to the set-back: a lighthouse stands 14
    // + 10 = 24 out from the verge.
    return kind.radius == 0 ? verge.turnedBack() : verge.moved(kind.setBack + kind.radius, 0, 0).turnedLeft();
}

} // namespace

std::vector<Pad> landmarkPads(const RoadNetwork& network) {
    std::vector<Pad> pads;
    for (const Landmark& landmark : network.landmarks) {
        const Kind& kind = kindOf(landmark);
        // Wide enough for the corners of a square plot.
        if (kind.radius > 0 && kind.levelled)
            pads.push_back({spotOf(network, landmark).position - kUp * 0.1f, kind.radius * 1.35f});
    }
    return pads;
}

void addLandmarks(Scenery& scenery) {
    for (const Landmark& landmark : scenery.network.landmarks) {
        // Looked up before the tile is tested, so an unknown kind stops every tile, not just the
        // one that it stands in.
        const Kind& kind = kindOf(landmark);
        Site site(scenery, spotOf(scenery.network, landmark));
        // Only the spot itself is tested, so a plot that reaches over the tile's edge is still
        // built whole.
        if (!scenery.tile.holds(site.spot.position)) continue;
        kind.build(site, landmark);
        // Out of town, a clearing lets it be seen coming.
        const float clearing = landOf(scenery.network.roadside(landmark.way, landmark.station)).builtUp ? 0 : 70;
        // The offset leads from the middle of the plot back to the verge. A lighthouse gets 24
        // forward, a depth of 2 * 10 + 14 = 34 and, out of town, a width of 20 + 70 = 90.
        if (kind.radius > 0)
            scenery.reserve(site.spot.moved(0, 0, kind.radius + kind.setBack),
                            {2 * kind.radius + clearing, 2 * kind.radius + kind.setBack});
        else if (scenery.network.section(landmark.way).pavement == 0)
            scenery.reserve(site.spot.moved(-3, 0, 30), {12, 36}); // Nothing grows in front of a sign.
    }
}

} // namespace vantor
