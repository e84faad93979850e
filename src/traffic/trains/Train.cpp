/*
 * Runs a train whose locomotive and wagons each follow the track by themselves. The locomotive's
 * physics step looks ahead and sets mustStop and mustSlowDown, which its onFrame() turns into
 * currentSpeed. Wagons take over that speed and repeat the locomotive's recorded choices at forks,
 * which keeps the train together. When any unit runs out of route, it destroys the root and with
 * it the whole train.
 */
#include "traffic/trains/Train.h"

#include "core/QenPrefs.h"
#include "platform/math/Random.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/spawning/SpawnRules.h"
#include "traffic/trains/QenTrem1Pool.h"

namespace vantor {
namespace {

constexpr float kSight = 30;

void putBack(Object& unit, Vec3 localPosition) {
    unit.setLocalPosition(localPosition);
    unit.setRotation({});
}

} // namespace

void QenTrem1Disabler::onStart() {
    repeatTimer("TentaDesativar", 10, 10, [this] { TentaDesativar(); });
}

void QenTrem1Disabler::TentaDesativar() {
    // The default limit of 1400 lies beyond the farthest spawning distance of 1300, so a train
    // made at the edge is not removed straight away. Without a camera the distance is infinite and
    // the object goes at the next check.
    if (distanceToViewer(object()) >= QenTrem1Pool::maxDistPraDesativarTrem) object().destroy();
}

// At the default of 10, draws from 0 to 10 show the train.
void QenTremParadoRandom::onCreate() { setActive(objPraAtivar, chanceDeAparecerEm100 >= Random::range(0, 101)); }

void NovoAI_SegueWaypointTrem::onCreate() {
    localPositionDefault = object().localPosition();
    // onPhysicsStep() derives both its stopping and its slowing distance from this gap, so
    // speedBoost widens the two together.
    distanceFromCarAhead = drawFollowingDistance(distanceFromCarAhead, UpdateDriverBehavior()) * Traffic::speedBoost;
    findParts(QenPrefs::isOn("somCarros", true));
}

void NovoAI_SegueWaypointTrem::onEnable() {
    forgetRoute();
    // Keeps an obstacle met before the unit was disabled from holding it after it is enabled
    // again.
    mustStop = mustSlowDown = false;
}

void NovoAI_SegueWaypointTrem::onDisable() {
    // Units move separately under the root, so each must return to its own place for the train to
    // be in formation when it is next enabled.
    putBack(object(), localPositionDefault);
    silence();
}

void NovoAI_SegueWaypointTrem::onFrame() {
    if (!waypoint) return leaveRoute();
    AssumeNovoWaypoint();
    readBlinkers();
    measureCameraDistance();
    // Both flags are set when an obstacle is very close, so stopping has to be tested first.
    if (mustStop)
        Slow();
    else if (mustSlowDown)
        SlowDown();
    else
        Accell();
    // Only here, where the wagons match it: a move of its own would open the couplings.
    MakeMovement(currentSpeed);
    showLamps();
    playPlainSound(currentSpeed >= minSpeed, kRailLoudness);
}

void NovoAI_SegueWaypointTrem::Slow() {
    currentSpeed *= inertia * inertia;
    // Multiplying alone would only approach zero, so low speeds snap to a standstill. With an
    // inertia of 0.9, a speed of 10 drops to 8.1 in one call.
    if (currentSpeed <= minSpeed) currentSpeed = 0;
}

void NovoAI_SegueWaypointTrem::ResetaSpeed() {
    if (scriptDoWaypoint) restorePace();
}

void NovoAI_SegueWaypointTrem::onPhysicsStep() {
    constexpr float kNoObstacle = 100;
    constexpr float kSlowsWithinGaps = 2.5f;
    if (!posicaoDosRaycast) return;
    if (Traffic::QENAI_MelhorDetecaoDoPlayer) {
        checkCorner(-kSideRayOffset);
        checkCorner(kSideRayOffset);
    } else {
        // The path without a hit returns below without touching the flags, so they are cleared
        // here; otherwise the train would stay stopped after the obstacle had gone.
        mustStop = mustSlowDown = false;
    }

    const auto hit = lookAhead(0, kSight);
    if (!hit) {
        scriptCarroDaFrente = {};
        return ResetaSpeed();
    }
    const Object& met = hit->collider->object();
    hasTrafficLightAhead = met.hasTag(Traffic::strTagForceAIStop);
    // Hits on anything else count as 100, which is more than the ray can measure, so scenery
    // beside the track does not brake the train.
    distanciaDoCarroDaFrente = hasTrafficLightAhead || isAnyVehicle(met) ? hit->distance : kNoObstacle;
    if (isTrafficVehicle(met)) keepPaceWith(met.get<NovoAI_SegueWaypointTrem>());
    mustStop = distanciaDoCarroDaFrente < distanceFromCarAhead;
    ativaLuzFreio = distanciaDoCarroDaFrente < kBrakeLampWithin;
    // With a gap of 3, a vehicle at 6 only slows the train, since 6 is under 7.5, and one at 2
    // also stops it. A stop signal never sets the slowing flag.
    mustSlowDown = !hasTrafficLightAhead && distanciaDoCarroDaFrente < kSlowsWithinGaps * distanceFromCarAhead;
}

void NovoAI_SegueWaypointTrem::checkCorner(float sideways) {
    constexpr float kStopsWithin = 7;
    const auto hit = lookAhead(sideways, kSight);
    if (!hit) {
        mustStop = mustSlowDown = false;
    } else if (hit->distance < kStopsWithin && isAnyVehicle(hit->collider->object())) {
        mustStop = true;
        mustSlowDown = false;
        // Brakes at once, in addition to the braking that onFrame() does while mustStop is set.
        Slow();
    }
}

void NovoAI_SegueWaypointTrem::leaveRoute() {
    if (scriptRootTrem) scriptRootTrem->DestroiTremAgora();
}

bool NovoAI_SegueWaypointTrem::takesAlternative(const VehicleNode& node) {
    if (!node.altWayPoint) return false;
    // Stores the draw and returns it, so that wagons reaching this fork later can look it up.
    // Passing the node again overwrites the entry.
    return turnedOff_[node.id()] = node.drawsAlternative();
}

bool NovoAI_SegueWaypointTrem::turnedOffAt(const VehicleNode& node) const {
    // find() leaves the map unchanged; a fork with no entry counts as the main way.
    const auto found = turnedOff_.find(node.id());
    return found != turnedOff_.end() && found->second;
}

void NovoAI_SegueWaypointTremVagao::onCreate() {
    localPositionDefault = object().localPosition();
    findParts(QenPrefs::isOn("somCarros", true));
}

void NovoAI_SegueWaypointTremVagao::onEnable() {
    forgetRoute();
    // The locomotive's waypoint must already be set when the wagon is enabled, or the wagon starts
    // without one.
    if (scriptLocomotiva) waypoint = scriptLocomotiva->waypoint;
}

void NovoAI_SegueWaypointTremVagao::onDisable() {
    putBack(object(), localPositionDefault);
    silence();
}

void NovoAI_SegueWaypointTremVagao::onFrame() {
    if (!waypoint || !scriptLocomotiva) return leaveRoute();
    AssumeNovoWaypoint();
    measureCameraDistance();
    // The speed is read afresh each frame; a wagon has no braking logic of its own.
    MakeMovement(scriptLocomotiva->currentSpeed);
    showLamps();
    playPlainSound(scriptLocomotiva->currentSpeed >= scriptLocomotiva->minSpeed, kRailLoudness);
}

void NovoAI_SegueWaypointTremVagao::leaveRoute() {
    if (scriptRootTrem) scriptRootTrem->DestroiTremAgora();
}

bool NovoAI_SegueWaypointTremVagao::takesAlternative(const VehicleNode& node) {
    // A draw of its own could send the wagon down the other branch and split the train.
    return scriptLocomotiva && scriptLocomotiva->turnedOffAt(node);
}

} // namespace vantor
