/*
 * Links a list of nodes so that each leads to the next, then either closes the ring or marks the
 * two ends. Those marks are what WaypointNode uses to join separate chains.
 */
#include "traffic/waypoints/WaypointChain.h"

#include <algorithm>

namespace vantor {

void WaypointChain::onCreate() {
    if (setOnAwake) AtribuiNextWaypointsAgoraLegacy();
}

void WaypointChain::AtribuiNextWaypointsAgoraLegacy() {
    std::vector<Ref<WaypointNode>> chain = nodes();
    if (chain.empty()) return;
    if (reverseOrder) std::ranges::reverse(chain);

    int sinceCustomSpawner = 0;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        WaypointNode& node = *chain[i];
        // A link that is already set is kept, and its node does not count towards the spacing of
        // bus spawners.
        if (node.nextWayPoint) continue;
        node.nextWayPoint = chain[i + 1]->object();
        // With a distance of 3, the fourth newly linked node becomes a spawner and the count
        // restarts, giving indices 3, 7 and 11.
        if (!SetRandomCustomSpawners || ++sinceCustomSpawner <= DistanceBetweenCustomSpawners) continue;
        node.isCustomSpawner = true;
        sinceCustomSpawner = 0;
    }

    if (loop) {
        chain.back()->nextWayPoint = chain.front()->object();
    } else if (SetStartEndPoints) {
        chain.front()->ehInicio = true;
        chain.back()->ehFinal = true;
    }
}

} // namespace vantor
