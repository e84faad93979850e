/*
 * Answers questions about a network, mostly in terms of ways: a road together with the direction
 * in which it is travelled. Stations and sides are mirrored for a backwards way, so callers
 * measure from where they set out and look to their own right. Turns and kerbs are drawn as curves
 * from the end of one way to the start of the next.
 */
#include "content/maps/network/RoadNetwork.h"

#include <algorithm>
#include <fmt/format.h>

namespace vantor {

// Expects at least one stretch, and the stretches in order of station. The first also covers
// anything before its own start.
Roadside Road::roadside(float at, int side) const {
    const Stretch* current = &stretches.front();
    for (const Stretch& stretch : stretches) {
        if (stretch.from <= at) current = &stretch;
    }
    return side > 0 ? current->right : current->left;
}

bool RoadNetwork::drivable(Way way) const {
    return roads[way.road].kind != RoadKind::Railway && !(way.backwards && section(way).oneWay);
}

Path RoadNetwork::centre(Way way) const {
    return way.backwards ? roads[way.road].centre.reversed() : roads[way.road].centre;
}

Spot RoadNetwork::at(Way way, float station) const {
    const Path& path = roads[way.road].centre;
    // On a road of 100 m, station 30 backwards is the point at 70, facing the other way.
    return way.backwards ? path.at(path.length() - station).turnedBack() : path.at(station);
}

int RoadNetwork::junctionAhead(Way way) const {
    return way.backwards ? roads[way.road].startJunction : roads[way.road].endJunction;
}

Roadside RoadNetwork::roadside(Way way, float station) const {
    const Road& road = roads[way.road];
    return way.backwards ? road.roadside(length(way) - station, -1) : road.roadside(station, 1);
}

std::vector<Way> RoadNetwork::waysThrough(TileCoord tile) const {
    std::vector<Way> ways;
    for (int road = 0; road < int(roads.size()); ++road) {
        if (std::ranges::none_of(roads[road].centre.points(), [&](Vec3 point) { return tile.holds(point); })) continue;
        ways.push_back({road, false});
        ways.push_back({road, true});
    }
    return ways;
}

bool RoadNetwork::isSignalled(const Junction& junction) const {
    const auto mainArms = std::ranges::count_if(junction.arms, [&](Way arm) { return roads[arm.road].main; });
    const bool inTown = std::ranges::all_of(junction.arms, [&](Way arm) { return section(arm).pavement > 0; });
    // Takes three main arms, or two with at least four arms in all, and pavement on every arm.
    return inTown && (mainArms > 2 || (mainArms == 2 && junction.arms.size() > 3));
}

std::vector<Way> RoadNetwork::waysAfter(Way way) const {
    const std::vector<Way>& arms = junctions[junctionAhead(way)].arms;
    std::vector<Way> ways;
    for (Way arm : arms) {
        // Turning round is allowed only at a dead end. One-way roads that lead towards the
        // junction drop out through drivable, so the result can be empty.
        if (drivable(arm) && (arm != way.opposite() || arms.size() == 1)) ways.push_back(arm);
    }
    return ways;
}

Path RoadNetwork::turn(Way from, int fromLane, Way to, int toLane) const {
    constexpr int kSteps = 8;
    return Path::joining(end(from).moved(section(from).laneOffset(fromLane), 0, 0),
                         start(to).moved(section(to).laneOffset(toLane), 0, 0), kSteps);
}

Path RoadNetwork::kerbAfter(const Junction& junction, size_t arm) const {
    constexpr int kSteps = 8;
    // Runs in along the arm and out by the one that armAfter gives, with the kerb on the right of
    // both ways.
    const Way in = junction.arms[arm].opposite();
    const Way out = junction.armAfter(arm);
    return Path::joining(end(in).moved(section(in).kerb(), 0, 0), start(out).moved(section(out).kerb(), 0, 0), kSteps);
}

const Station& RoadNetwork::stationNamed(const std::string& name) const {
    const auto found = std::ranges::find(stations, name, &Station::name);
    if (found == stations.end()) throw std::runtime_error(fmt::format("no station is called \"{}\"", name));
    return *found;
}

} // namespace vantor
