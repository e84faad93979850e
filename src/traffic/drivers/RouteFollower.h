#pragma once

#include "traffic/drivers/TrafficUnit.h"
#include "traffic/waypoints/WaypointNode.h"

namespace vantor {

/// Goes from node to node in straight lines, without wheel physics.
class RouteFollower : public TrafficUnit {
public:
    Ref<Object> waypoint; ///< The node that it is heading for.
    float rotationDamping = 6;

    Ref<VehicleNode> scriptDoWaypoint; ///< The last node reached.
    bool aplicaAltPoint = false;
    float distanciaDoWaypointAtual = 0;
    bool jahCalculouNextWaypoint = false;
    bool checaNovosParametrosWaypointAgora = false;

protected:
    void forgetRoute();
    /// Turns towards the target, and takes the next one on coming close.
    void AssumeNovoWaypoint(bool mayTurn = true);
    void MakeMovement(float speed);
    void readBlinkers();
    /// Where it drives for: the target node, or a point beside it.
    virtual Vec3 aimPoint() { return waypoint->position(); }

private:
    /// The way has run out.
    virtual void leaveRoute() = 0;
    virtual bool takesAlternative(const VehicleNode& node) { return node.drawsAlternative(); }
    virtual void onNodeReached(VehicleNode& /*node*/) {}

    void PegaProximoWaypointAgoraPorra();
    void faceTarget();
};

} // namespace vantor
