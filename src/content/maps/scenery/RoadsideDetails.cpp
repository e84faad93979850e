/*
 * Dresses the roadsides with wires, beach things, cattle, bins and sounds. addRoadsideDetails
 * strings wires between the poles of a way, then dressWay steps along it and lets the kind of
 * roadside and the scenery's random numbers decide what to place. siteBeyond finds the ground for
 * whatever stands or floats away from the road. Umbrella places from all the ways gather in one
 * list, which becomes a single fixture at the tile's centre. The draws come from one shared
 * sequence, so adding or reordering one changes what follows.
 */
#include "content/maps/scenery/Fixtures.h"
#include "content/maps/scenery/Roads.h"
#include "content/maps/scenery/Site.h"
#include "content/maps/scenery/Sweep.h"
#include "core/QENCONTROL.h"

#include <tuple>

namespace vantor {
namespace {

using Atlas::Prop;
using Fixtures::kHolidayColors;

void addWires(Scenery& scenery, Spot from, Spot to) {
    constexpr int kSteps = 4;
    constexpr float kThickness = 0.018f;
    const Vec3 middle = (from.position + to.position) / 2.0f;
    // The middle of the span decides which tile draws it, so a wire between poles in two tiles is
    // not lost.
    if (!scenery.tile.holds(middle)) return;
    MeshBuilder& mesh = scenery.mesh(Layer::Props, middle);
    mesh.uvArea = plainArea();
    mesh.color = Color::grey(0.16f);
    // A hook's first number goes along the pole's crossarm and the second is its height. Two wires
    // lie on the crossarm, and a third hangs lower down.
    for (const Vec2& hook : {Vec2(-0.8f, 9.05f), Vec2(0.8f, 9.05f), Vec2(0.15f, 6.4f)}) {
        const auto at = [&](int step) {
            const float t = float(step) / kSteps;
            // A parabola stands in for the sag: nothing at the poles, 0.41 at the quarters and
            // 0.55 in the middle.
            return lerp(from.at(0, hook.y, hook.x), to.at(0, hook.y, hook.x), t) - kUp * 2.2f * t * (1 - t);
        };
        for (int step = 0; step < kSteps; ++step)
            mesh.cylinder(at(step), at(step + 1), kThickness, kThickness, 3, false);
    }
}

void addCow(Site site) {
    const Color hide = site.rng.chance(0.7f) ? Color::hex(0xece6da) : Color::hex(0x7a4e30);
    site.plain(hide).ellipsoid({0, 1.05f, 0}, {0.4f, 0.45f, 0.95f}, 6, 4);
    // The neck ends near the ground for six cows in ten, which graze, and at 1.35 for those
    // looking up.
    site.plain(hide * 0.85f)
        .cylinder({0, 1.2f, 0.7f}, {0, site.rng.chance(0.6f) ? 0.25f : 1.35f, 1.5f}, 0.27f, 0.13f, 5);
    for (int leg = 0; leg < 4; ++leg)
        site.post({leg % 2 ? 0.22f : -0.22f, 0.2f, leg / 2 ? 0.55f : -0.6f}, 0.8f, 0.075f, hide * 0.8f);
}

/// A site on the ground beyond the edge of a road, if the place there passes a test.
template <class Test> std::optional<Site> siteBeyond(Scenery& scenery, Spot edge, float offset, Test suits) {
    // Returns nothing if the point lies outside the tile or fails the test. The random heading is
    // drawn only after both, so a rejected place uses up no number here.
    const Vec2 point = planOf(edge.at(offset, 0, 0));
    if (!scenery.tile.holds(atHeight(point, 0))) return std::nullopt;
    const Landscape::Place place = scenery.land.at(point);
    if (!suits(place)) return std::nullopt;
    // The test sees the true height, but the site never goes below 0. That puts a boat over a sea
    // bed of -5 on the water and not on the bottom.
    return Site(scenery, {atHeight(point, std::max(place.height, 0.0f)),
                          fromEuler({0, scenery.rng.range(0.0f, 360.0f), 0}) * kForward});
}

/// Umbrellas come from the map's pool as the camera nears, so the beach only keeps their places.
void dressBeach(Scenery& scenery, Spot edge, bool inTown, std::vector<BeachUmbrellaSpots::Place>& umbrellas) {
    Rng& rng = scenery.rng;
    const auto onSand = [](const Landscape::Place& place) { return place.sand && place.height > 0.6f; };
    // Deeper than 1, which leaves room for the hull that reaches 0.3 under the surface.
    const auto afloat = [](const Landscape::Place& place) { return place.height < -1; };
    // A row near the promenade, and a thinner one towards the water.
    for (const auto& [nearest, farthest, share] : {std::tuple(8.0f, 26.0f, 0.85f), std::tuple(28.0f, 42.0f, 0.45f)}) {
        // In town the near row gets an umbrella on 85 in 100 suitable places; out of town the
        // share is an eighth, about 11 in 100.
        if (const auto site = siteBeyond(scenery, edge, rng.range(nearest, farthest), onSand);
            site && rng.chance(inTown ? share : share / 8)) {
            // Places are kept relative to the tile's centre, where their fixture stands. The pool
            // and the solid take the same position and heading from this one site, so what is seen
            // and what is hit agree.
            umbrellas.push_back({site->spot.position - scenery.tile.centre(), site->spot.yawDegrees()});
            addUmbrella(*site);
        }
    }
    if (const auto site = siteBeyond(scenery, edge, 9, onSand); site && inTown && rng.chance(0.07f)) addKiosk(*site);
    if (const auto site = siteBeyond(scenery, edge, rng.range(65.0f, 130.0f), afloat); site && rng.chance(0.07f))
        addBoat(*site);
}

void dressWay(Scenery& scenery, Way way, std::vector<BeachUmbrellaSpots::Place>& umbrellas) {
    const RoadClass& section = scenery.network.section(way);
    Rng& rng = scenery.rng;
    alongPath(scenery, scenery.network.centre(way), 9, [&](Spot spot, float station) {
        const Roadside roadside = scenery.network.roadside(way, station);
        const Spot edge = spot.moved(section.outerEdge(), 0, 0);
        if (roadside == Roadside::Beach) dressBeach(scenery, edge, section.pavement > 0, umbrellas);
        if (roadside == Roadside::Pasture && rng.chance(0.14f)) {
            const auto grazing = [](const Landscape::Place& place) {
                // Cattle keep out of the woods, off the shore and clear of roads, including others
                // than the one being dressed.
                return place.woods < 0.3f && place.shore.distance > 15 && place.road.clearance > 8;
            };
            if (const auto site = siteBeyond(scenery, edge, rng.range(9.0f, 40.0f), grazing)) addCow(*site);
        }
        // Bins keep 20 away from stops and landmarks on their side of the street.
        if (section.pavement > 0 && rng.chance(0.07f) && !isTaken(scenery.network, way, station, 20)) {
            addBin({scenery, spot.moved(section.kerb() + 0.5f, kKerbHeight, 0)});
        }
    });
}

/// What the place sounds like, every few hundred metres along the main roads.
void addAmbience(Scenery& scenery, Way way) {
    constexpr float kSpacing = 260;
    alongPath(scenery, scenery.network.centre(way), kSpacing, [&](Spot spot, float station) {
        const Roadside roadside = scenery.network.roadside(way, station);
        // A null clip stands for open country. Its sound depends on the time of day, so that
        // choice waits until the callback runs, while sea and town are settled here.
        const char* clip = roadside == Roadside::Beach ? "ambience/sea"
                           : landOf(roadside).builtUp  ? "ambience/town"
                                                       : nullptr;
        // Capturing the bare pointer is enough, as string literals live as long as the program.
        scenery.addFixture("Ambience", spot.moved(25, 2, 0), [clip](Object& object) {
            Fixtures::ambience(object,
                               clip                  ? clip
                               : QENCONTROL::EhNoite ? "ambience/night"
                                                     : "ambience/countryside",
                               45);
        });
    });
}

} // namespace

void addKiosk(Site site) {
    site.made(Prop::Planks, Color::hex(site.rng.pick(kHolidayColors)))
        .cylinder({0, -0.6f, 0}, {0, 1.1f, 0}, 1.9f, 1.9f, 8);
    site.plain(Color::hex(0x4a3a2c)).cylinder({0, 1, 0}, {0, 2.6f, 0}, 1.1f, 1.1f, 6, false);
    site.made(Prop::Thatch).cylinder({0, 2.4f, 0}, {0, 4.3f, 0}, 3.4f, 0.1f, 8);
    site.lamp({0, 2.2f, 2}, 7, Color::hex(0xffd9a0), 0);
    // The counter, and the eaves of the thatch, which a tall bus meets first.
    site.stem({0, -0.6f, 0}, {0, 2.6f, 0}, 1.9f, 1.9f);
    site.stem({0, 2.4f, 0}, {0, 4.3f, 0}, 3.4f, 0.1f);
}

void addBoat(Site site) {
    // One cross-section of the hull: `beam` is half the width at the rail, `sheer` the height of
    // the rail. The bottom narrows to 0.6 of the beam and lies 0.3 below the water.
    const auto rib = [](float z, float beam, float sheer) {
        return MeshBuilder::Ring{
            {-beam, sheer, z}, {beam, sheer, z}, {beam * 0.6f, -0.3f, z}, {-beam * 0.6f, -0.3f, z}};
    };
    // Ribs go from stern to bow in order of z. The first and last are almost without width, which
    // draws the hull to an edge at both ends.
    const MeshBuilder::Ring ribs[] = {rib(-4.1f, 0.01f, 0.7f), rib(-4, 1.1f, 0.7f), rib(0, 1.4f, 0.7f),
                                      rib(2.8f, 1, 0.95f), rib(4.8f, 0.02f, 1.35f)};
    constexpr Vec3 kCabin{0, 1.35f, -1.6f};
    constexpr Vec3 kCabinSize{1.6f, 1.4f, 2.2f};
    site.plain(Color::hex(site.rng.pick(kHolidayColors))).loft(ribs, true);
    site.plain(Color::white()).box(kCabin, kCabinSize);
    site.solid().loft(ribs, true);
    site.solid().box(kCabin, kCabinSize);
    // The dark window band is 0.04 wider than the cabin, so it stands out by 0.02 on each side,
    // but it is shorter and stays hidden at the ends.
    site.plain(Color::hex(0x24384a)).box({0, 1.6f, -1.6f}, {1.64f, 0.4f, 1.8f});
    site.post({0, 1, 1}, 3.4f, 0.05f, Color::white());
}

void addUmbrella(Site site) {
    // The pool draws the umbrella only near the camera, which keeps near the bus, so it is always solid.
    using namespace Fixtures::Umbrella;
    // Adds solids only, one for the pole and one for the canopy that narrows towards its tip.
    site.stem({0, kFoot, 0}, {0, kTop, 0}, kRadius, kRadius);
    site.stem(kCanopyRim, kCanopyTip, kCanopyRadius, kTipRadius);
}

void addBin(Site site) {
    site.post({}, 0.5f, 0.04f, Color::grey(0.3f));
    site.plain(Color::hex(0xe8762c)).cylinder({0, 0.45f, 0}, {0, 1.05f, 0}, 0.19f, 0.23f, 6);
    // The solid keeps the wider radius of the top all the way down.
    site.stem({0, 0.45f, 0}, {0, 1.05f, 0}, 0.23f, 0.23f);
}

void addRoadsideDetails(Scenery& scenery) {
    std::vector<BeachUmbrellaSpots::Place> umbrellas;
    for (Way way : scenery.ways) {
        if (scenery.network.section(way).kind == RoadKind::Railway) continue;
        const std::vector<Spot> poles = polesOf(scenery, way);
        // Starting at 1 pairs each pole with the one before it and does nothing for an empty list
        // or a lone pole.
        for (size_t i = 1; i < poles.size(); ++i) addWires(scenery, poles[i - 1], poles[i]);
        dressWay(scenery, way, umbrellas);
        if (scenery.network.roads[way.road].main) addAmbience(scenery, way);
    }
    if (!umbrellas.empty()) {
        scenery.addFixture("Beach umbrellas", {scenery.tile.centre()},
                           [umbrellas](Object& object) { Fixtures::umbrellaSpots(object, umbrellas); });
    }
}

} // namespace vantor
