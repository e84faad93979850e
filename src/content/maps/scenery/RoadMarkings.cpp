/*
 * Paints lines, dashes, zebra crossings, tapers and bus bays as thin strips just above the
 * asphalt. paintLine sweeps one strip along a path at a sideways offset, and the other painters
 * reduce to it. addRoadMarkings goes through the ways, then the two-armed junctions, then the
 * stops. Offsets count to the right from the centre line, so a way paints mostly its own half, and
 * what both halves share is left to the forward way.
 */
#include "content/maps/network/Sites.h"
#include "content/maps/scenery/Roads.h"
#include "content/maps/scenery/Sweep.h"

namespace vantor {
namespace {

constexpr Color kWhitePaint = Color::hex(0xf0f0ea);
constexpr Color kYellowPaint = Color::hex(0xf2bf30);
constexpr float kLineWidth = 0.14f;
// The carriageway is swept at height 0, so paint needs this small lift to keep the two surfaces
// from flickering through each other.
constexpr float kPaintLift = 0.012f;
constexpr float kCrossingLength = 3.5f;

void paintLine(Scenery& scenery, const Path& path, float offset, Color color, float width = kLineWidth) {
    // The offset is the middle of the line: 3.5 with the usual width covers 3.43 to 3.57.
    sweep(scenery, path, {{offset - width / 2, kPaintLift, color}, {offset + width / 2, kPaintLift, color}},
          {Layer::Paint});
}

void paintDashes(Scenery& scenery, const Path& path, float offset, Color color, float dash, float period) {
    // Each dash is centred on its station, and `period` counts from middle to middle: a dash of
    // 3.5 in a period of 9 leaves 5.5 bare.
    alongPath(scenery, path, period, [&](Spot, float station) {
        paintLine(scenery, path.slice(station - dash / 2, station + dash / 2), offset, color);
    });
}

/// Overtaking is allowed only where the road runs straight for a good way.
void paintCentreLine(Scenery& scenery, const Path& centre, const RoadClass& section) {
    constexpr float kSight = 70;
    const auto isBlind = [&](float station) {
        const bool nearEnd = station < 25 || station > centre.length() - 25;
        // The turns behind and ahead are made positive before they are added, so an S-bend of +15
        // and -15 counts as 30 and not as 0. Highways tolerate far less than other roads.
        const float bends = std::abs(centre.turnBetween(station - kSight, station)) +
                            std::abs(centre.turnBetween(station, station + kSight));
        return nearEnd || bends > (section.kind == RoadKind::Highway ? 7 : 20);
    };
    for (const Path& run : runsOf(centre, isBlind)) {
        paintLine(scenery, run, -kLineWidth, kYellowPaint);
        paintLine(scenery, run, kLineWidth, kYellowPaint);
    }
    for (const Path& run : runsOf(centre, std::not_fn(isBlind))) paintDashes(scenery, run, 0, kYellowPaint, 3.5f, 9);
}

bool hasCrossing(const RoadNetwork& network, Way way) {
    return network.section(way).pavement > 0 && network.junctions[network.junctionAhead(way)].arms.size() > 2;
}

/// The way's half of the zebra crossing just past its end, and the stop line before it.
void paintCrossing(Scenery& scenery, Way way) {
    constexpr float kStripe = 0.45f;
    const RoadClass& section = scenery.network.section(way);
    const Spot end = scenery.network.end(way);
    // The stripes run along the direction of travel, from 1.2 to 4.7 past the end of the way.
    const Path stripe({end.at(0, 0, 1.2f), end.at(0, 0, 1.2f + kCrossingLength)});
    // Stripes start 0.5 inside the left kerb and go across the centre line to the right. With the
    // kerb at 7 there are 14 of them, from -6.5 to about 5.8, 0.945 apart.
    for (float x = 0.5f - section.kerb(); x < section.kerb() - 0.3f; x += 2.1f * kStripe) {
        paintLine(scenery, stripe, x, kWhitePaint, kStripe);
    }
    // Traffic has to wait here if the road is a side road or the junction has signals, so a main
    // road without signals gets no stop line.
    const bool stops = !scenery.network.roads[way.road].main ||
                       scenery.network.isSignalled(scenery.network.junctions[scenery.network.junctionAhead(way)]);
    if (!stops || !scenery.network.drivable(way)) return;
    const float width = section.lanes * section.laneWidth;
    // The stop line is a path only 0.4 long with a width of all the lanes, which is simpler than a
    // line drawn across. Its middle lies half that width in from the lanes' edge.
    paintLine(scenery, Path({end.at(0, 0, -0.4f), end.position}), section.lanesEdge() - width / 2, kWhitePaint, width);
}

void paintWay(Scenery& scenery, Way way) {
    const RoadClass& section = scenery.network.section(way);
    const Path centre = scenery.network.centre(way);
    if (section.pavement == 0)
        paintLine(scenery, centre, section.lanesEdge(), kWhitePaint);
    else if (scenery.network.roads[way.road].main || section.oneWay)
        paintDashes(scenery, centre, section.lanesEdge() + 0.1f, kWhitePaint * 0.85f, 1.5f, 4.5f);

    // Lanes count from the kerb inwards, so the right edge of lane 1 is its border with lane 0.
    // The innermost lane of a corridor is the bus lane and gets a solid line of double width.
    for (int lane = 1; lane < section.lanes && section.kind != RoadKind::Toll; ++lane) {
        const float offset = section.laneOffset(lane) + section.laneWidth / 2;
        if (section.kind == RoadKind::Corridor && lane == section.lanes - 1)
            paintLine(scenery, centre, offset, kWhitePaint, 2 * kLineWidth);
        else
            paintDashes(scenery, centre, offset, kWhitePaint, 3.5f, section.pavement > 0 ? 9 : 13);
    }
    if (section.median > 0)
        paintLine(scenery, centre, section.median / 2 + 0.1f, section.pavement > 0 ? kWhitePaint : kYellowPaint);
    // Without a median the two directions share the centre line, so it is painted once, by the
    // forward way.
    if (section.median == 0 && !section.oneWay && !way.backwards) paintCentreLine(scenery, centre, section);
    if (hasCrossing(scenery.network, way)) paintCrossing(scenery, way);
}

/// Where a road only changes its width, its lines run on through the junction.
void paintTaper(Scenery& scenery, const Junction& junction) {
    constexpr int kSteps = 8;
    const RoadNetwork& network = scenery.network;
    for (size_t arm = 0; arm < junction.arms.size(); ++arm) {
        // `in` leads into the junction and `out` leaves it, so the loop joins each direction of
        // travel once.
        const Way in = junction.arms[arm].opposite();
        const Way out = junction.armAfter(arm);
        const auto join = [&](float from, float to) {
            return Path::joining(network.end(in).moved(from, 0, 0), network.start(out).moved(to, 0, 0), kSteps);
        };
        const RoadClass& before = network.section(in);
        const RoadClass& after = network.section(out);
        paintLine(scenery, join(before.lanesEdge(), after.lanesEdge()), 0, kWhitePaint);
        // Where neither road has a median, this line lies 0.14 right of the centre. The opposite
        // direction adds its twin, continuing the double line that the ends of two-way roads have.
        paintLine(scenery, join(before.median / 2, after.median / 2), kLineWidth, kYellowPaint);
        if (before.lanes < 2 || after.lanes < 2) continue;
        // One lane width in from the edge is the border between the two outer lanes, which exists
        // only if both roads have two.
        paintDashes(scenery, join(before.lanesEdge() - before.laneWidth, after.lanesEdge() - after.laneWidth), 0,
                    kWhitePaint, 3, 8);
    }
}

/// The yellow box that keeps a stop clear.
void paintBay(Scenery& scenery, const Stop& stop) {
    using namespace Sites;
    const float outer = scenery.network.section(stop.way).kerb() - kBayFromKerb;
    const Path bay =
        scenery.network.centre(stop.way).slice(stop.station - kBayHalfLength, stop.station + kBayHalfLength);
    // The kerb side is solid and the road side dashed, where buses pull in and out.
    paintLine(scenery, bay, outer, kYellowPaint);
    paintDashes(scenery, bay, outer - kBayWidth, kYellowPaint, 1.2f, 2);
    for (const float from : {0.0f, bay.length() - 0.25f}) {
        // The ends are closed like the stop line: a piece 0.25 long, as wide as the bay.
        paintLine(scenery, Path({bay.at(from).position, bay.at(from + 0.25f).position}), outer - kBayWidth / 2,
                  kYellowPaint, kBayWidth);
    }
}

} // namespace

void addRoadMarkings(Scenery& scenery) {
    for (Way way : scenery.ways) {
        if (scenery.network.section(way).kind != RoadKind::Railway) paintWay(scenery, way);
    }
    for (const Junction& junction : scenery.network.junctions) {
        // Two arms mean the road just carries on. Larger junctions get crossings from their ways
        // instead.
        if (junction.arms.size() == 2 && scenery.tile.holds(junction.centre)) paintTaper(scenery, junction);
    }
    for (const Stop& stop : scenery.network.stops) {
        const bool here = scenery.tile.holds(scenery.network.at(stop.way, stop.station).position);
        if (here && stop.kind != StopKind::Median) paintBay(scenery, stop);
    }
}

} // namespace vantor
