/*
 * Turns a map description into a finished road network, and throws where the layout cannot be
 * used. The order of the steps matters: roads and junctions are cut first, then the centre lines
 * are thinned out and the tiles taken from what is left, and only then are things placed by
 * station along those lines. Landmarks go in before the kerbside stops, because a stop is refused
 * where a landmark already takes up the kerb.
 */
#include "content/maps/network/Junctions.h"
#include "content/maps/network/RoadNetwork.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace vantor {
namespace {

/// A junction belongs to one tile, with its lights and its turning lanes.
void checkJunctions(const RoadNetwork& network) {
    for (const Junction& junction : network.junctions) {
        const TileCoord tile = TileCoord::holding(junction.centre);
        // An arm's way starts at the junction's rim, so this tests a point two metres into each
        // road. All of them have to share the tile of the centre.
        if (std::ranges::all_of(junction.arms, [&](Way arm) { return tile.holds(network.at(arm, 2).position); }))
            continue;
        throw std::runtime_error(fmt::format("the junction at ({:.0f}, {:.0f}) lies on a seam between tiles",
                                             junction.centre.x, junction.centre.z));
    }
}

void addStations(const MapDescription& description, RoadNetwork& network) {
    // From the middle of the loop's straight.
    constexpr float kArrival = -32;
    constexpr float kStart = 4;
    constexpr float kDeparture = 32;
    for (int i = 0; i < static_cast<int>(description.stations.size()); ++i) {
        const StationDescription& station = description.stations[i];
        // A loop that another road joins is cut into several roads with the same station number,
        // so any count but one means that its straight cannot be relied on.
        if (std::ranges::count(network.roads, i, &Road::station) != 1) {
            throw std::runtime_error(fmt::format("a road runs through the station \"{}\"", station.name));
        }
        const int road = std::ranges::find(network.roads, i, &Road::station) - network.roads.begin();
        const float middle = network.roads[road].centre.length() / 2;
        network.stations.push_back({station.name, station.garage, road, middle, middle + kStart});
        if (station.garage) continue;
        network.stops.push_back({{road}, middle + kArrival, StopKind::Arrival});
        network.stops.push_back({{road}, middle + kDeparture, StopKind::Departure});
    }
}

void addLandmarks(const MapDescription& description, RoadNetwork& network) {
    for (const LandmarkDescription& landmark : description.landmarks) {
        Landmark placed{landmark, {}, 0};
        float nearest = INFINITY;
        for (int i = 0; i < static_cast<int>(network.roads.size()); ++i) {
            const Road& road = network.roads[i];
            if (!road.main || road.kind == RoadKind::Railway) continue;
            const float station = road.centre.project(landmark.at);
            const Spot spot = road.centre.at(station);
            const float distance = glm::distance(planOf(spot.position), landmark.at);
            if (distance >= nearest) continue;
            nearest = distance;
            // A landmark to the left of the road gets the backwards way, so that it is on the
            // right along its own way. Its station is then counted from the other end: 30 on a
            // road of 100 becomes 70.
            placed.way = {i, sideOf(spot.forward, atHeight(landmark.at, 0) - spot.position) < 0};
            placed.station = placed.way.backwards ? road.centre.length() - station : station;
        }
        if (placed.way.road >= 0) network.landmarks.push_back(placed);
    }
}

/// Whether a bus can pull in here: a straight and nearly level stretch by houses or a beach, with nothing else on it.
bool suitsStop(const RoadNetwork& network, Way way, float station) {
    constexpr float kHalfLength = 30;
    constexpr float kStraightEnough = 0.985f;
    constexpr float kSteepestRise = 2.2f;
    const Roadside roadside = network.roadside(way, station);
    if (!landOf(roadside).builtUp && roadside != Roadside::Beach) return false;

    const Spot before = network.at(way, station - kHalfLength);
    const Spot after = network.at(way, station + kHalfLength);
    const bool taken = std::ranges::any_of(network.landmarks, [&](const Landmark& landmark) {
        return landmark.way == way && std::abs(landmark.station - station) < 2 * kHalfLength;
    });
    return !taken && glm::dot(before.forward, after.forward) > kStraightEnough &&
           std::abs(after.position.y - before.position.y) < kSteepestRise &&
           TileCoord::holding(before.position).holds(after.position);
}

void addKerbsideStops(RoadNetwork& network) {
    constexpr float kSpacing = 520;
    // More than the half length in suitsStop, so the stretch tested there ends at least 12 m short
    // of the road's ends. Roads of 84 m or less get no stop.
    constexpr float kClearOfJunctions = 42;
    constexpr float kSearchStep = 20;
    std::vector<Spot> taken;
    for (int road = 0; road < static_cast<int>(network.roads.size()); ++road) {
        const RoadKind kind = network.roads[road].kind;
        if (!network.roads[road].main || network.roads[road].section().pavement == 0) continue;
        for (const Way way : {Way{road, false}, Way{road, true}}) {
            for (float station = kClearOfJunctions; station < network.length(way) - kClearOfJunctions;
                 station += kSearchStep) {
                const Spot spot = network.at(way, station);
                // The list spans all roads, so parallel streets share stops too. Headings less
                // than about 72 degrees apart count as the same direction, which leaves the
                // opposite side of a road to find stops of its own.
                const bool served = std::ranges::any_of(taken, [&](const Spot& other) {
                    return glm::dot(other.forward, spot.forward) > 0.3f &&
                           glm::distance(other.position, spot.position) < kSpacing;
                });
                if (served || !suitsStop(network, way, station)) continue;
                // Added before the count is tested: the network's first stop makes it 1 and stays
                // at the kerb, and only even counts can go to the median.
                taken.push_back(spot);
                // Every other stop of a corridor is on the kerb, so that buses without left doors have work too.
                const bool onMedian = kind == RoadKind::Corridor && taken.size() % 2 == 0;
                network.stops.push_back({way, station, onMedian ? StopKind::BesideMedian : StopKind::Kerbside});
                if (onMedian) network.stops.push_back({way, station, StopKind::Median});
            }
        }
    }
}

} // namespace

RoadNetwork buildRoadNetwork(const MapDescription& description) {
    constexpr float kTolerance = 0.025f;
    constexpr float kLongestStep = 16;
    RoadNetwork network;
    cutAtJunctions(drawAlignments(description), network);
    std::set<TileCoord> tiles;
    for (Road& road : network.roads) {
        // Tiles are collected from the points alone. Without the step limit a long straight would
        // shrink to its two ends, and the tiles between them would be missed.
        road.centre = road.centre.simplified(kTolerance, kLongestStep);
        for (const Vec3& point : road.centre.points()) tiles.insert(TileCoord::holding(point));
    }
    network.tiles.assign(tiles.begin(), tiles.end());
    checkJunctions(network);
    addStations(description, network);
    addLandmarks(description, network);
    addKerbsideStops(network);
    return network;
}

} // namespace vantor
