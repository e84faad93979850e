#include "content/maps/network/Sites.h"

namespace vantor::Sites {

Spot platformOf(const RoadNetwork& network, const Stop& stop) {
    constexpr float kTowardsFrontDoor = 3;
    const RoadClass& section = network.section(stop.way);
    const Spot road = network.at(stop.way, stop.station + kTowardsFrontDoor);
    if (stop.kind == StopKind::Median) return road.moved(section.median / 2, kKerbHeight, 0).turnedRight();
    return road.moved(section.kerb(), kKerbHeight, 0).turnedLeft();
}

Spot vergeOf(const RoadNetwork& network, const Landmark& landmark) {
    return network.at(landmark.way, landmark.station).moved(network.section(landmark.way).outerEdge(), 0, 0);
}

Spot speedDisplayOf(const RoadNetwork& network, const Landmark& camera) {
    return vergeOf(network, camera).moved(1.2f, 2.7f, 18).turnedBack();
}

Spot forecourtOf(const RoadNetwork& network, const Station& station) {
    const Way loop{station.road};
    return network.at(loop, station.middle).moved(network.section(loop).outerEdge(), kKerbHeight, 0).turnedLeft();
}

} // namespace vantor::Sites
