/*
 * Furnishes the sides of the ways with poles, lamps, signs, guard rails and fences.
 * addRoadFurniture sends each of the scenery's ways to the railway, street or country-road branch
 * by its kind and pavement, then lights the median. Apart from the median lamps, pieces stand on
 * the right of their way, so the other side of a road belongs to the way running backwards. On
 * country roads, yes-or-no tests along the centre become runs of path, which are then offset
 * sideways. The poles from polesOf also carry the wires of the roadside details, so moving them
 * moves both.
 */
#include "content/maps/scenery/Roads.h"
#include "content/maps/scenery/Site.h"
#include "content/maps/scenery/Sweep.h"

#include <algorithm>

namespace vantor {
namespace {

using Atlas::Prop;

constexpr Color kGalvanised = Color::hex(0xd0d6da);
constexpr Color kPoleConcrete = Color::hex(0xb5b0a6);
constexpr Color kSodium = Color::hex(0xffc884);
constexpr Color kCoolWhite = Color::hex(0xfff0d8);

/// Reaches out over the road from a pole, towards +z or (`reach` < 0) the other way.
void addLampArm(Site& site, float height, float reach, Color light) {
    // The arm climbs to 0.6 above `height`, and lantern and light sit 0.25 further out. With
    // height 10 and reach -4.6 the light hangs at height 10.5 and z -4.85; the sign of `reach`
    // keeps that last step pointing outwards on either side.
    const Vec3 bulb(0, height + 0.6f, reach);
    site.plain(kGalvanised, Scenery::Reach::Near).cylinder({0, height - 0.4f, 0}, bulb, 0.045f, 0.035f, 3, false);
    site.plain(Color::grey(0.85f), Scenery::Reach::Near)
        .box(bulb + Vec3(0, 0.05f, sign(reach) * 0.25f), {0.3f, 0.13f, 0.8f});
    site.lamp(bulb + Vec3(0, -0.1f, sign(reach) * 0.25f), 21, light, 0);
}

// Turning the spot right lays the site's z axis across the road, so the two arms of opposite reach
// hang over the two carriageways.
void addMedianLamps(Scenery& scenery, const Path& centre) {
    alongPath(scenery, centre, 36, [&](Spot spot, float) {
        Site site(scenery, spot.moved(0, kKerbHeight, 0).turnedRight());
        site.post({}, 10, 0.13f, kGalvanised);
        addLampArm(site, 10, 4.6f, kCoolWhite * 0.8f);
        addLampArm(site, 10, -4.6f, kCoolWhite * 0.8f);
    });
}

/// Stands beside the way and faces its traffic. A round or diamond plate is a disc of many or four sides.
void addTrafficSign(Scenery& scenery, Way way, float station, Prop picture, int sides) {
    constexpr float kHeight = 2.5f;
    const RoadClass& section = scenery.network.section(way);
    // The post stands nearer the kerb where there is a pavement to carry it, and further out on a
    // bare shoulder.
    const Spot foot =
        scenery.network.at(way, station).moved(section.kerb() + (section.pavement > 0 ? 0.5f : 1.2f), 0, 0);
    if (!scenery.tile.holds(foot.position) || scenery.land.isBridge(foot.position)) return;
    Site site(scenery, foot.turnedBack());
    const float radius = sides == 4 ? 0.62f : 0.45f;
    site.post({0, 0, -0.06f}, kHeight, 0.045f, kGalvanised);
    const Rect area = Atlas::areaOf(picture);
    MeshBuilder& front = site.mesh(Layer::Props);
    const std::uint32_t first = front.vertexCount();
    std::vector<Vec3> back;
    for (int i = 0; i < sides; ++i) {
        // The first corner is at the top, which makes four sides a diamond. Eight sides start half
        // a step on, at 22.5 degrees, so that the octagon has a flat top edge.
        const float angle = 2 * kPi * (i + (sides == 8 ? 0.5f : 0)) / sides;
        const Vec2 onPlate(std::sin(angle), std::cos(angle));
        // x is mirrored against the picture's coordinates because the plate is seen from its
        // front, where the site's x axis points the other way. Without the minus the picture would
        // read backwards.
        const Vec3 point(-onPlate.x * radius, kHeight + onPlate.y * radius, 0);
        front.vertex(point, kForward, area.center() + onPlate * area.size() / 2.0f);
        // Corners fan out from the first one, so triangles begin at the third: for four sides, (0,
        // 1, 2) and (0, 2, 3).
        if (i >= 2) front.triangle(first, first + i - 1, first + i);
        // Inserting at the front reverses the order of the corners, so the plain back faces away
        // from the picture.
        back.insert(back.begin(), point);
    }
    site.plain(kGalvanised * 0.7f).polygon(back);
}

void addBendSigns(Scenery& scenery, Way way, const Path& centre) {
    constexpr float kWarningAhead = 70;
    constexpr float kSharpBend = 30;
    // Minus infinity lets the first sharp bend through; later warnings need more than 260 since
    // the last one.
    float lastWarning = -INFINITY;
    for (float station = 30; station < centre.length() - 30; station += 14) {
        // Looks at the stretch from 70 to 140 ahead, so the warning comes before the bend. A sign
        // at station 100 speaks of the turn between 170 and 240.
        const float ahead = centre.turnBetween(station + kWarningAhead, station + 2 * kWarningAhead);
        if (std::abs(ahead) > kSharpBend && station > lastWarning + 260) {
            addTrafficSign(scenery, way, station, ahead > 0 ? Prop::BendRight : Prop::BendLeft, 4);
            lastWarning = station;
        }
        const Spot outside = centre.at(station).moved(scenery.network.section(way).kerb() + 1.1f, 0, 0);
        // A positive turn is a right-hand bend. Chevrons need a left-hand one, below -11 over 20
        // of length, because only then is this way's right side the outside of the bend.
        if (centre.turnBetween(station - 10, station + 10) > -11 || !scenery.tile.holds(outside.position)) continue;
        Site chevron(scenery, outside.turnedBack());
        chevron.post({0, 0, -0.06f}, 1.6f, 0.04f, kGalvanised);
        chevron.board(Layer::Props, Atlas::areaOf(Prop::Chevron), {0, 1.5f, 0}, {0.6f, 0.75f});
    }
}

void furnishCountryRoad(Scenery& scenery, Way way, const Path& centre) {
    const RoadNetwork& network = scenery.network;
    const RoadClass& section = network.section(way);
    // Keeps rails and fences off bridges and leaves a gap of 30 either way around a stop or
    // landmark.
    const auto isOpen = [&](float station) {
        return !scenery.land.isBridge(centre.at(station).position) && !isTaken(network, way, station, 30);
    };
    const auto needsRail = [&](float station) {
        const Roadside roadside = network.roadside(way, station);
        // Negative turns bend left, which puts the right-hand edge on the outside, where a vehicle
        // would run off.
        const bool outsideOfBend = centre.turnBetween(station - 30, station + 30) < -16;
        return isOpen(station) &&
               (roadside == Roadside::Valley || roadside == Roadside::Beach || outsideOfBend || section.median > 0);
    };
    const auto needsFence = [&](float station) {
        return isOpen(station) && network.roadside(way, station) == Roadside::Pasture;
    };
    for (const Path& run : runsOf(centre, needsRail)) addGuardRail(scenery, run.offset(section.kerb() + 0.55f));
    for (const Path& run : runsOf(centre, needsFence))
        addFence(scenery, run.offset(section.kerb() + 5.5f), Atlas::Plant::WireFence, 1.4f);
    addBendSigns(scenery, way, centre);
    // A way of 2400 gets limit signs at 60, 1160 and 2260; one of 120 or less gets none.
    for (float station = 60; station < centre.length() - 60; station += 1100) {
        addTrafficSign(scenery, way, station, section.median > 0 ? Prop::Limit90 : Prop::Limit60, 12);
    }
}

void furnishStreet(Scenery& scenery, Way way, const Path& centre) {
    const RoadNetwork& network = scenery.network;
    // Poles come before the early return below, so a street keeps its lamps even if it is not
    // drivable or ends without a real junction.
    for (const Spot& pole : polesOf(scenery, way)) {
        if (scenery.tile.holds(pole.position)) addStreetPole({scenery, pole});
    }
    // Signs need a junction of three or more arms ahead; with two arms the road merely carries on.
    if (!network.drivable(way) || network.junctions[network.junctionAhead(way)].arms.size() < 3) return;
    const bool signalled = network.isSignalled(network.junctions[network.junctionAhead(way)]);
    if (!network.roads[way.road].main) {
        if (!signalled) addTrafficSign(scenery, way, centre.length() - 2, Prop::Stop, 8);
    } else if (centre.length() > 200) {
        addTrafficSign(scenery, way, centre.length() - 30, Prop::Crossing, 4);
        addTrafficSign(scenery, way, 15, Prop::Limit50, 12);
    }
}

} // namespace

void addStreetPole(Site site) {
    constexpr float kHeight = 9.4f;
    site.post({}, kHeight, 0.16f, kPoleConcrete);
    // The crossarm lies at height 9 and reaches 0.9 to either side. addWires hooks two wires at
    // 9.05 and 0.8 either side, so a change here has to be made there too.
    site.plain(Color::hex(0x5d5348), Scenery::Reach::Near).box({0, kHeight - 0.4f, 0}, {0.09f, 0.09f, 1.8f});
    if (site.rng.chance(0.15f))
        site.plain(Color::grey(0.55f)).cylinder({0.35f, 7, 0}, {0.35f, 7.9f, 0}, 0.28f, 0.28f, 6);
    for (const float side : {-0.11f, 0.11f}) site.wallShadow({side, side}, {-side, -side}, 0, kHeight);
    addLampArm(site, 7.2f, 2.9f, kSodium);
}

// `line` is where the rail itself runs; the caller has already offset it from the kerb. The posts
// stand 0.12 to its right, behind the rail, and start 0.3 below the line so that no gap shows
// under them on uneven ground.
void addGuardRail(Scenery& scenery, const Path& line) {
    constexpr float kPostSpacing = 4;
    sweep(scenery, line,
          {{0.02f, 0.42f, kGalvanised * 0.7f},
           {-0.05f, 0.56f, kGalvanised},
           {0.02f, 0.76f, kGalvanised * 1.15f},
           {0.05f, 0.42f, kGalvanised * 0.7f}},
          {Layer::Props, Scenery::Solid::Obstacles, plainArea()});
    alongPath(scenery, line, kPostSpacing, [&](Spot spot, float) {
        Site(scenery, spot)
            .plain(kGalvanised * 0.6f, Scenery::Reach::Near)
            .cylinder({0.12f, -0.3f, 0}, {0.12f, 0.7f, 0}, 0.07f, 0.07f, 3, false);
    });
}

void addFence(Scenery& scenery, const Path& line, Atlas::Plant picture, float height) {
    constexpr float kPanel = 4;
    // Resampling gives the fence a foot every 4 or so, close enough to follow the land. Feet
    // outside the tile keep the height of the line, since the land is only asked about points the
    // tile holds.
    std::vector<Vec3> feet = line.resampled(kPanel).points();
    for (Vec3& foot : feet) {
        if (scenery.tile.holds(foot)) foot.y = scenery.land.height(planOf(foot));
    }
    sweep(scenery, Path(feet), {{0, -0.1f, Color::white()}, {0.01f, height, Color::white()}},
          {Layer::Plants, Scenery::Solid::Obstacles, Atlas::areaOf(picture)});
}

bool isTaken(const RoadNetwork& network, Way way, float station, float reach) {
    const auto isNear = [&](const auto& thing) {
        // The way must match too, so a stop on the opposite side of the same road does not count.
        // The limit itself is excluded.
        return thing.way == way && std::abs(thing.station - station) < reach;
    };
    return std::ranges::any_of(network.stops, isNear) || std::ranges::any_of(network.landmarks, isNear);
}

std::vector<Spot> polesOf(const Scenery& scenery, Way way) {
    constexpr float kSpacing = 33;
    const RoadClass& section = scenery.network.section(way);
    // One side is enough: on a seafront the landward one, and at a station the one without the platform.
    const bool seaOnTheLeft = scenery.network.roadside({way.road, true}, 0) == Roadside::Beach;
    // By default the backwards way carries the poles. If that side is a beach, seaOnTheLeft is
    // true and the forward way takes them instead. Streets with a median have none, as their lamps
    // stand in the middle.
    if (section.pavement == 0 || section.median > 0 || way.backwards == seaOnTheLeft) return {};
    const float length = scenery.network.length(way);
    // Rounds to whole spans so that poles are evenly spaced from 5 after the start to 5 before the
    // end. A length of 100 gives 3 spans and poles at 5, 35, 65 and 95. At least one span keeps
    // the division below valid.
    const int spans = std::max(1, roundToInt(length / kSpacing));
    std::vector<Spot> poles;
    for (int i = 0; i <= spans; ++i) {
        const float station = lerp(5, length - 5, float(i) / spans);
        // The window is shifted back: a pole at 50 gives way to a stop or landmark between 40 and
        // 54. Its neighbours then follow each other in the result, and the wire spans the gap.
        if (isTaken(scenery.network, way, station - 3, 7)) continue;
        poles.push_back(scenery.network.at(way, station).moved(section.kerb() + 0.5f, kKerbHeight, 0).turnedLeft());
    }
    return poles;
}

void addRoadFurniture(Scenery& scenery) {
    for (Way way : scenery.ways) {
        const RoadClass& section = scenery.network.section(way);
        const Path centre = scenery.network.centre(way);
        if (section.kind == RoadKind::Railway)
            addFence(scenery, centre.offset(section.kerb() + 2.5f), Atlas::Plant::WireFence, 1.8f);
        else if (section.pavement > 0)
            furnishStreet(scenery, way, centre);
        else
            furnishCountryRoad(scenery, way, centre);

        const bool lit = section.pavement > 0 || section.kind == RoadKind::Toll;
        // Both ways share one median, so the forward way alone puts up its lamps.
        if (section.median > 0 && lit && !way.backwards) addMedianLamps(scenery, centre);
    }
}

} // namespace vantor
