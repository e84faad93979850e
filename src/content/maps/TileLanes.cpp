/*
 * Turns the road network into the lanes and crossroads of one tile. Each drivable way through the
 * tile yields its lanes and then the turns out of its end, all cut at the seams and stored
 * relative to the tile's centre. Lanes refer to one another by their index in `features.lanes`, so
 * linking waits until the list is complete, and the crossroads come last because they look up the
 * lanes that end at their stop lines. Adding, removing or reordering lanes after that would leave
 * wrong indices behind.
 */
#include "content/maps/TileLanes.h"

#include <algorithm>
#include <tuple>

namespace vantor {
namespace {

// Metres within which the end of one lane and the start of another count as joined. It absorbs
// rounding between separately computed paths.
constexpr float kSamePoint = 0.05f;

// Compares the direction at the end of one way with that at the start of the next. With unit
// vectors, a dot product above 0.8 means a bend of less than about 37 degrees, which still counts
// as straight on.
Turn turnBetween(const RoadNetwork& network, Way from, Way to) {
    constexpr float kStraightOn = 0.8f;
    const Vec3 in = network.end(from).forward;
    const Vec3 out = network.start(to).forward;
    if (dot(in, out) > kStraightOn) return Turn::Straight;
    return sideOf(in, out) > 0 ? Turn::Right : Turn::Left;
}

Lane laneOf(const RoadNetwork& network, Way way, int fromKerb) {
    const Road& road = network.roads[way.road];
    // Lane 0 is by the kerb, so the highest index is next to the median: lane 2 of a corridor's 3.
    // On a road that belongs to a station, every lane is for buses.
    const bool busLane = road.kind == RoadKind::Corridor && fromKerb == road.section().lanes - 1;
    return {.road = road.kind,
            .fromKerb = fromKerb,
            .speedKmh = road.section().speedKmh,
            .mainRoad = road.main,
            .busesOnly = busLane || road.station >= 0};
}

// A path that leaves the tile and comes back gives several pieces, and each becomes a lane of its
// own with the same properties.
void addLane(Lane lane, const Path& path, TileFeatures& features) {
    for (Path& piece : clipToTile(path, features.tile)) {
        lane.path = std::move(piece);
        features.lanes.push_back(lane);
    }
}

/// Right turns leave from the outer lane and left turns from the inner one, unless there is no way straight on.
void addTurns(const RoadNetwork& network, Way from, TileFeatures& features) {
    constexpr float kTurningKmh = 22;
    const std::vector<Way> exits = network.waysAfter(from);
    const int lanes = network.section(from).lanes;
    const bool goesOn =
        std::ranges::any_of(exits, [&](Way to) { return turnBetween(network, from, to) == Turn::Straight; });
    for (Way to : exits) {
        const Turn turn = turnBetween(network, from, to);
        const int innermost = network.section(to).lanes - 1;
        for (int lane = 0; lane < lanes; ++lane) {
            // With a way straight on, a two-lane approach turns right from lane 0 and left from
            // lane 1, and both go straight. Without one, as at the foot of a T, every lane gets
            // every turn.
            if (goesOn && ((turn == Turn::Right && lane > 0) || (turn == Turn::Left && lane < lanes - 1))) continue;
            // The target may have fewer lanes: from lane 2 of a corridor into a street, the index
            // is clamped to 0.
            Lane through = laneOf(network, to, std::min(lane, innermost));
            through.turn = turn;
            through.speedKmh =
                std::min(through.speedKmh, turn == Turn::Straight ? network.section(from).speedKmh : kTurningKmh);
            addLane(through, network.turn(from, lane, to, through.fromKerb), features);
        }
    }
}

void linkLanes(std::vector<Lane>& lanes) {
    for (Lane& lane : lanes) {
        // Quadratic in the number of lanes. Nothing clears `next`, so a second run would list each
        // follower twice.
        const Vec3 end = lane.path.points().back();
        for (int i = 0; i < int(lanes.size()); ++i) {
            if (distance(end, lanes[i].path.points().front()) < kSamePoint) lane.next.push_back(i);
        }
        // Relies on the order of the values in Turn: None, Straight, Left, Right. Equal turns stay
        // in index order.
        std::ranges::stable_sort(lane.next, {}, [&](int i) { return lanes[i].turn; });
    }
}

/// The arm that the through road arrives by: the widest main road.
Way throughArm(const RoadNetwork& network, const Junction& junction) {
    const auto rank = [&](Way arm) {
        const bool continues = std::ranges::any_of(
            junction.arms, [&](Way other) { return turnBetween(network, arm.opposite(), other) == Turn::Straight; });
        // Compared from left to right: an arm with a straight continuation beats any without, then
        // a main road beats a side street, then the greater kerb offset wins. There must be at
        // least one arm.
        return std::tuple(continues, network.roads[arm.road].main, network.section(arm).kerb());
    };
    return *std::ranges::max_element(junction.arms, {}, rank);
}

Crossroads crossroadsOf(const RoadNetwork& network, const Junction& junction, const TileFeatures& features) {
    const Vec3 origin = features.tile.centre();
    const Way through = throughArm(network, junction);
    Crossroads crossroads{.centre = junction.centre - origin, .signalled = network.isSignalled(junction)};
    for (Way arm : junction.arms) {
        // Arms lead out of the junction, so traffic arrives on the opposite way.
        const Way in = arm.opposite();
        if (!network.drivable(in)) continue;
        const RoadClass& section = network.section(in);
        const Spot rim{network.end(in).position - origin, network.end(in).forward};
        JunctionApproach approach;
        approach.width = section.lanes * section.laneWidth;
        // From the centre line to the middle of the lanes: on an avenue 8.3 - 6.8 / 2 = 4.9 m.
        approach.stopLine = rim.moved(section.lanesEdge() - approach.width / 2, 0, 0);
        approach.signalPost = rim.moved(section.kerb() + 0.5f, section.pavement > 0 ? kKerbHeight : 0, 0);
        approach.priority = arm == through || turnBetween(network, in, through) == Turn::Straight;
        for (int i = 0; i < int(features.lanes.size()); ++i) {
            const Spot end = features.lanes[i].path.end();
            // Lanes end at most half the width less half a lane from that middle, 1.7 m on an
            // avenue against a limit of 3.4 m.
            const bool endsHere = distance(end.position, approach.stopLine.position) < approach.width / 2;
            if (features.lanes[i].turn == Turn::None && endsHere) approach.lanes.push_back(i);
        }
        crossroads.radius = std::max(crossroads.radius, distance(approach.stopLine.position, crossroads.centre));
        crossroads.approaches.push_back(approach);
    }
    return crossroads;
}

/// Where the step from `inside` to `outside` leaves the tile.
Vec3 seamPoint(Vec3 inside, Vec3 outside) {
    float share = 1;
    for (const int axis : {0, 2}) {
        if (std::abs(outside[axis]) < kTileSize / 2 || outside[axis] == inside[axis]) continue;
        // The smaller share is the seam that is crossed first, which matters when a step leaves
        // past a corner. Height is interpolated along with the rest.
        share = std::min(share, (sign(outside[axis]) * kTileSize / 2 - inside[axis]) / (outside[axis] - inside[axis]));
    }
    return lerp(inside, outside, share);
}

} // namespace

std::vector<Path> clipToTile(const Path& path, TileCoord tile) {
    const std::vector<Vec3>& points = path.points();
    const Vec3 origin = tile.centre();
    std::vector<Path> pieces;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!tile.holds(points[i])) continue;
        std::vector<Vec3> piece;
        if (i > 0) piece.push_back(seamPoint(points[i] - origin, points[i - 1] - origin));
        // Moves the outer loop's index on to the first point outside. That point serves for the
        // closing seam point, and the outer loop then steps over it.
        for (; i < points.size() && tile.holds(points[i]); ++i) piece.push_back(points[i] - origin);
        if (i < points.size()) piece.push_back(seamPoint(piece.back(), points[i] - origin));
        // A lone point has no direction and cannot be a lane, so it is dropped.
        if (Path result(piece); result.points().size() > 1) pieces.push_back(std::move(result));
    }
    return pieces;
}

void findLanes(const RoadNetwork& network, TileFeatures& features) {
    for (Way way : network.waysThrough(features.tile)) {
        if (!network.drivable(way)) continue;
        const Path centre = network.centre(way);
        for (int lane = 0; lane < network.section(way).lanes; ++lane) {
            addLane(laneOf(network, way, lane), centre.offset(network.section(way).laneOffset(lane)), features);
        }
        addTurns(network, way, features);
    }
    linkLanes(features.lanes);
    for (const Junction& junction : network.junctions) {
        // Two arms are just a bend or a joint. A junction belongs to the tile that holds its
        // centre, even if its arms reach into others.
        if (junction.arms.size() < 3 || !features.tile.holds(junction.centre)) continue;
        features.crossroads.push_back(crossroadsOf(network, junction, features));
    }
}

int nearestLane(const TileFeatures& features, Vec3 point) {
    int nearest = -1;
    float least = INFINITY;
    for (int i = 0; i < int(features.lanes.size()); ++i) {
        const Lane& lane = features.lanes[i];
        if (lane.turn != Turn::None) continue;
        // Projects in plan but measures in space, so that of two lanes one above the other, the
        // one at the point's own height wins. Equal gaps keep the lower index.
        const float gap = distance(lane.path.at(lane.path.project(planOf(point))).position, point);
        if (gap >= least) continue;
        least = gap;
        nearest = i;
    }
    return nearest;
}

} // namespace vantor
