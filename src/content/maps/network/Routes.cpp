/*
 * Works out where a bus drives, first as a chain of ways and then as a curve. `findWays` searches
 * the road network from one station's loop to another's, and `routeOf` samples each way it
 * returns, shifts the samples to the right of the centre line and joins them with the turns
 * through the junctions. `offsetCallingAt` gives the sideways position at a stop both to `routeOf`
 * and to `bayOf`, so a bay and the line of the bus that uses it agree. Nothing is kept between
 * calls.
 */
#include "content/maps/network/Routes.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <set>

namespace vantor {
namespace {

constexpr float kSampleStep = 3;
/// From the middle of a stop to where the bay begins to curve, and to where it is back in the lane.
constexpr float kBayStraight = 14;
// The curve takes the 22 m from 14 to 36 on either side of a stop; at 25 m the bus is halfway
// between bay and lane.
constexpr float kBayEnd = 36;
constexpr float kIntoBusLane = 60; ///< Metres from a junction in which to move across.

// Lanes count from the kerb, so the last one lies beside the median.
float busLaneOffset(const RoadClass& section) { return section.laneOffset(section.lanes - 1); }

/// How far to the right of the centre line a bus drives at `station`, when it calls at `stop`.
float offsetCallingAt(const RoadClass& section, const Stop& stop, float station) {
    constexpr float kBusMiddleToKerb = 1.75f;
    // The same offset at any distance: a bus in this lane does not pull in.
    if (stop.kind == StopKind::Median) return busLaneOffset(section);
    const float inLane = glm::smoothstep(kBayStraight, kBayEnd, std::abs(station - stop.station));
    return glm::mix(section.kerb() - kBusMiddleToKerb, section.laneOffset(0), inLane);
}

// In metres of main road. 100 m of main road cost 100 + 30 = 130, and 100 m of another road 520,
// so the search prefers a fairly long detour on main roads.
float costOf(const RoadNetwork& network, Way way) {
    constexpr float kJunctionCost = 30;
    const Road& road = network.roads[way.road];
    return (network.length(way) + kJunctionCost) * (road.main ? 1.0f : 4.0f);
}

} // namespace

std::vector<Way> findWays(const RoadNetwork& network, const LineDescription& line) {
    const Way first{network.stationNamed(line.from).road};
    const Way last{network.stationNamed(line.to).road};
    // `first` is not marked as reached, so a circular line finds its way back to it.
    std::map<Way, Way> cameFrom;
    // Serves as a priority queue: the cheapest entry comes first, and equal costs are ordered by
    // the way itself, which keeps the result repeatable.
    std::set<std::pair<float, Way>> open{{0.0f, first}};
    while (!open.empty() && !cameFrom.contains(last)) {
        const auto [cost, way] = open.extract(open.begin()).value();
        for (Way next : network.waysAfter(way)) {
            // It is meant to go round, not straight back from the station's exit to its entrance.
            const bool shortCut =
                first == last && way == first && network.junctionAhead(next) == network.roads[first.road].startJunction;
            // A way keeps the predecessor that reached it first and is queued only then, so loops
            // in the network cannot keep the search going.
            if (!shortCut && cameFrom.try_emplace(next, way).second) open.emplace(cost + costOf(network, next), next);
        }
    }
    if (!cameFrom.contains(last)) throw std::runtime_error(fmt::format("no road serves the line \"{}\"", line.name));

    std::vector<Way> ways{last};
    // The test comes after the step because on a circular line the list already begins with
    // `first`.
    do {
        ways.push_back(cameFrom[ways.back()]);
    } while (ways.back() != first);
    std::ranges::reverse(ways);
    return ways;
}

Path routeOf(const RoadNetwork& network, const LineDescription& line) {
    constexpr float kTolerance = 0.12f;
    constexpr float kLongestStep = 90;
    constexpr float kPastLastStop = 6;
    const std::vector<Way> ways = findWays(network, line);
    std::vector<Vec3> points;
    for (size_t i = 0; i < ways.size(); ++i) {
        const Way way = ways[i];
        const RoadClass& section = network.section(way);
        const bool isLast = i + 1 == ways.size();
        // Only the first way starts at the trip's starting point. A circular line runs along its
        // loop twice, and the second time from 0.
        const float from = i == 0 ? network.stationNamed(line.from).start : 0;
        float to = network.length(way);
        const bool inBusLane = line.median && section.kind == RoadKind::Corridor;
        std::vector<Stop> calls;
        for (const Stop& stop : network.stops) {
            const bool kerbside = stop.kind == StopKind::Kerbside || stop.kind == StopKind::BesideMedian;
            if (stop.way != way || stop.station < from) continue;
            // Median stops count only in the bus lane, kerbside stops and the twins of median
            // stops only outside it. Departure and arrival stops pass either way.
            if (stop.kind == StopKind::Median ? !inBusLane : inBusLane && kerbside) continue;
            calls.push_back(stop);
            if (isLast && stop.kind == StopKind::Arrival) to = stop.station + kPastLastStop;
        }
        // Runs one step too far and clamps, so that the end itself is sampled: with `to` at 10 the
        // points lie at 0, 3, 6, 9 and 10.
        for (float station = from; station < to + kSampleStep; station += kSampleStep) {
            float offset = section.laneOffset(0);
            if (inBusLane) {
                // At both ends the bus must be in lane 0, where the turns begin and end. It is
                // half across at 30 m, and on a way shorter than 120 m it never gets fully into
                // the bus lane.
                const float fromEnds = std::min(station, network.length(way) - station);
                offset = glm::mix(offset, busLaneOffset(section), glm::smoothstep(0.0f, kIntoBusLane, fromEnds));
            }
            // The rightmost position wins, so where two bays overlap the bus stays out at the kerb
            // between them.
            for (const Stop& stop : calls) offset = std::max(offset, offsetCallingAt(section, stop, station));
            points.push_back(network.at(way, std::min(station, to)).at(offset, 0, 0));
        }
        if (isLast) break;
        const Path turn = network.turn(way, 0, ways[i + 1], 0);
        points.insert(points.end(), turn.points().begin(), turn.points().end());
    }
    return Path(points).simplified(kTolerance, kLongestStep);
}

Path bayOf(const RoadNetwork& network, const Stop& stop) {
    // Divides the 72 m evenly: 13 points, the first and last exactly where the bay meets the lane.
    constexpr float kStep = 6;
    std::vector<Vec3> points;
    for (float along = -kBayEnd; along <= kBayEnd; along += kStep) {
        const float station = stop.station + along;
        const float offset = offsetCallingAt(network.section(stop.way), stop, station);
        points.push_back(network.at(stop.way, station).at(offset, 0, 0));
    }
    return Path(points);
}

} // namespace vantor
