/*
 * Derives the places of roadside things from the road network, without any state: each function
 * takes a spot on a way's centre line, moves it sideways by a width of the road class and turns
 * it. Moves are to the right, up and forward as the spot faces.
 */
#include "content/maps/network/Sites.h"

namespace vantor::Sites {

Spot platformOf(const RoadNetwork& network, const Stop& stop) {
    constexpr float kTowardsFrontDoor = 3;
    const RoadClass& section = network.section(stop.way);
    const Spot road = network.at(stop.way, stop.station + kTowardsFrontDoor);
    // The platform is on the bus's left here, so it faces right; at the kerb it is the other way
    // round.
    if (stop.kind == StopKind::Median) return road.moved(section.median / 2, kKerbHeight, 0).turnedRight();
    return road.moved(section.kerb(), kKerbHeight, 0).turnedLeft();
}

std::pair<Spot, Vec2> stopAreaOf(const RoadNetwork& network, const Stop& stop) {
    const RoadClass& section = network.section(stop.way);
    const Spot middle = network.at(stop.way, stop.station);
    const float length = 2 * kBayHalfLength;
    if (stop.kind == StopKind::Median) {
        const float lane = section.laneOffset(section.lanes - 1);
        return {middle.moved(lane, 0, 0), {section.laneWidth, length}};
    }
    const float outer = section.kerb();
    // Whichever reaches further in, the box or the lane. With the kerb at 7 m the box ends at 7 -
    // 0.25 - 2.9 = 3.85; a lane from 3.25 on widens the area to 3.75 m.
    const float inner = std::min(outer - kBayFromKerb - kBayWidth, section.laneOffset(0) - section.laneWidth / 2);
    return {middle.moved((outer + inner) / 2, 0, 0), {outer - inner, length}};
}

Spot vergeOf(const RoadNetwork& network, const Landmark& landmark) {
    return network.at(landmark.way, landmark.station).moved(network.section(landmark.way).outerEdge(), 0, 0);
}

Spot speedDisplayOf(const RoadNetwork& network, const Landmark& camera) {
    // The move is made while still facing with the traffic, so 18 m is further along the way;
    // turning first would reverse it.
    return vergeOf(network, camera).moved(1.2f, 2.7f, 18).turnedBack();
}

Spot forecourtOf(const RoadNetwork& network, const Station& station) {
    const Way loop{station.road};
    return network.at(loop, station.middle).moved(network.section(loop).outerEdge(), kKerbHeight, 0).turnedLeft();
}

} // namespace vantor::Sites
