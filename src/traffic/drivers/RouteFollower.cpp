/*
 * Moves an object along linked nodes by steering and stepping towards aimPoint. AssumeNovoWaypoint
 * changes target at a distance, and MakeMovement does so on arrival; both go through
 * PegaProximoWaypointAgoraPorra, which replaces waypoint and raises a flag that readBlinkers later
 * consumes.
 */
#include "traffic/drivers/RouteFollower.h"

#include "platform/scene/Time.h"

namespace vantor {
namespace {

constexpr float kTakesNextWithin = 2;
constexpr float kOnTheNode = 0.05f;

} // namespace

void RouteFollower::forgetRoute() {
    scriptDoWaypoint = {};
    jahCalculouNextWaypoint = false;
}

// Needs a waypoint. The flag allows one change per approach: if the new target is also within 2 m,
// it is not skipped in the next frame, and the flag clears only once the target is 2 m or more
// away.
void RouteFollower::AssumeNovoWaypoint(bool mayTurn) {
    const Vec3 toTarget = aimPoint() - object().position();
    distanciaDoWaypointAtual = length(toTarget);
    if (distanciaDoWaypointAtual < kTakesNextWithin) {
        faceTarget();
        if (!jahCalculouNextWaypoint) PegaProximoWaypointAgoraPorra();
        return;
    }
    jahCalculouNextWaypoint = false;
    if (mayTurn)
        object().setRotation(slerp(object().rotation(), lookRotation(toTarget), Time::delta() * rotationDamping));
}

void RouteFollower::MakeMovement(float speed) {
    if (!waypoint || !object().active()) return;
    const Vec3 target = aimPoint();
    if (distance(object().position(), target) <= kOnTheNode) {
        PegaProximoWaypointAgoraPorra();
        // Reaching the node may have ended the route and switched the object off, so it is checked
        // again before turning.
        if (object().active()) faceTarget();
    } else if (speed > 0) {
        object().setPosition(moveTowards(object().position(), target, speed * Time::delta()));
    }
}

// A missing nextWayPoint ends the route before the alternative is considered. onNodeReached runs
// while waypoint still holds the old target, so overrides must not expect the new one there.
void RouteFollower::PegaProximoWaypointAgoraPorra() {
    jahCalculouNextWaypoint = true;
    scriptDoWaypoint = waypoint->get<VehicleNode>();
    if (!scriptDoWaypoint) return;
    VehicleNode& node = *scriptDoWaypoint;
    if (!node.nextWayPoint) return leaveRoute();
    onNodeReached(node);
    aplicaAltPoint = takesAlternative(node);
    waypoint = aplicaAltPoint ? node.altWayPoint : node.nextWayPoint;
    checaNovosParametrosWaypointAgora = true;
}

void RouteFollower::faceTarget() {
    if (!waypoint) return;
    const Vec3 target = aimPoint();
    // A target at its own position gives no direction to face.
    if (distance(target, object().position()) > kOnTheNode) object().lookAt(target);
}

void RouteFollower::readBlinkers() {
    if (!std::exchange(checaNovosParametrosWaypointAgora, false) || !waypoint) return;
    if (const auto target = waypoint->get<VehicleNode>()) {
        ativaLuzSetaD = target->rightBlinker;
        ativaLuzSetaE = target->leftBlinker;
    }
}

} // namespace vantor
