/*
 * Joins separate chains of nodes where their ends meet. End nodes get a trigger so that searches
 * can find them, and some seconds after being enabled they look for neighbours and pass on links
 * in both directions.
 */
#include "traffic/waypoints/WaypointNode.h"

#include "platform/math/Random.h"
#include "platform/physics/Physics.h"

namespace vantor {

// Values above 10 out of 15 choose the alternative, about one time in three.
bool WaypointNode::drawsAlternative() const { return altWayPoint && Random::range(0.0f, 15.0f) > 10; }

void WaypointNode::onCreate() {
    if (isChainEnd()) CriaColliders();
}

void WaypointNode::onEnable() {
    constexpr float kJoinAfter = 3; // By then its tile has been put in place.
    if (isChainEnd()) startTimer("TentaCompletarAutoWaypoints", kJoinAfter, [this] { TentaCompletarAutoWaypoints(); });
}

void WaypointNode::CriaColliders() { addSphereTrigger(object(), 1.5f); }

void WaypointNode::TentaCompletarAutoWaypoints() {
    for (const Ref<Collider>& found : Physics::overlapSphere(object().position(), distanciaPraLigarUmNoOutro)) {
        WaypointNode* neighbour = found->object().get<WaypointNode>().get();
        // The exact class must match, so a road does not run on into a railway. A node that finds
        // itself changes nothing, as it could only copy its own empty link.
        if (!neighbour || typeid(*neighbour) != typeid(*this)) continue;
        ChecaPraAssumirNextWaypoint(*neighbour);
        ChecaPraAssumirNextWaypointDoOutro(*neighbour);
    }
}

void WaypointNode::ChecaPraAssumirNextWaypoint(const WaypointNode& neighbour) {
    // Takes the neighbour's next node and not the neighbour, which lies about where this one does.
    // If start S leads to S1, this end links straight to S1. The first usable link stays.
    if (ehFinal && !nextWayPoint) nextWayPoint = neighbour.nextWayPoint;
}

void WaypointNode::ChecaPraAssumirNextWaypointDoOutro(WaypointNode& neighbour) const {
    // Works from the other side, so an end that searched before this start existed still gets its
    // link.
    if (ehInicio) neighbour.ChecaPraAssumirNextWaypoint(*this);
}

} // namespace vantor
