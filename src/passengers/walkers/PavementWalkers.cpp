/*
 * Takes pedestrians and cyclists along a chain of nodes until it ends or the camera is far off. A
 * walking frame steps towards an aim, lets AssumeNovoWaypoint() move on to the next node on
 * arrival, and then runs the despawn clock. Disabling wipes the walk, so a reused walker needs a
 * new waypoint, and a pedestrian needs it before being enabled: onEnable takes the first aim from
 * it.
 */
#include "passengers/walkers/PavementWalkers.h"

#include "passengers/walkers/WaiPointPeds.h"
#include "platform/math/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/spawning/SpawnRules.h"

namespace vantor {

void PavementWalker::onCreate() { tikTakMax = Random::range(4.0f, 7.0f); }

void PavementWalker::onDisable() {
    resetWalk(kWalking);
    tikTak = 0;
    jahCalculouNextWaypoint = false;
}

bool PavementWalker::AssumeNovoWaypoint(Vec3 aim) {
    constexpr float kArrived = 0.5f;
    const bool arrived = distance(object().position(), aim) < kArrived;
    // Coming from 0.6 m to 0.4 m counts as an arrival; while the flag stands, a further frame near
    // the aim does not.
    if (std::exchange(jahCalculouNextWaypoint, arrived) || !arrived) return false;
    const auto node = waypoint ? waypoint->get<WaiPointPeds>() : nullptr;
    if (!node) return false;
    if (!node->nextWayPoint) {
        leave();
        return false;
    }
    waypoint = node->drawsAlternative() ? node->altWayPoint : node->nextWayPoint;
    // Round a corner the next aim may be within reach already, and must count as a new arrival.
    jahCalculouNextWaypoint = false;
    return true;
}

void PavementWalker::runDespawnClock() {
    // walk() or ride() may have called leave() earlier in this frame.
    if (!running()) return;
    tikTak += Time::delta();
    if (tikTak < tikTakMax) return;
    tikTak = 0;
    // Tested once in 4 to 7 seconds. A pedestrian with a substitute aim but no node is not stopped
    // by walk(), and leaves here.
    if (!waypoint || isOutOfRange()) leave();
}

void PavementWalker::leave() {
    if (matarEmVezDeDevolverProPool) return object().destroy();
    returnToPool();
}

void PedsQENSegueWayPointSoPedestre::onCreate() {
    PavementWalker::onCreate();
    find(*this);
}

void PedsQENSegueWayPointSoPedestre::onEnable() {
    drawStyle();
    aimNearTarget(0);
}

void PedsQENSegueWayPointSoPedestre::onFrame() {
    constexpr float kRestAfter = 5;
    if (tipoMovimento == kWalking) {
        walk();
    } else if (tipoMovimento == kJumping) {
        jump();
    } else {
        podeAndarAgora = false;
        showStanding(false);
        restAfter(kRestAfter);
    }
    runDespawnClock();
}

void PedsQENSegueWayPointSoPedestre::walk() {
    constexpr float kJitter = 1.5f;
    if (!usarWaypointSubstituto && !waypoint) return leave();
    const Vec3 aim = usarWaypointSubstituto ? waypointSubstituto + Scenes::originOffset() : waypoint->position();
    podeAndarAgora = true;
    showWalking();
    RotacionaPedAgora(aim);
    stepTowards(aim, speed * Time::delta());
    if (AssumeNovoWaypoint(aim)) aimNearTarget(kJitter);
}

void PedsQENSegueWayPointSoPedestre::aimNearTarget(float jitter) {
    const Vec3 aside{Random::range(-jitter, jitter), 0, Random::range(-jitter, jitter)};
    // A jitter of 1.5 moves each axis by up to 1.5 m, so the aim lies at most about 2.1 m from its
    // node.
    waypointSubstituto = (waypoint ? *waypoint : object()).position() + aside - Scenes::originOffset();
}

void PedsQENSegueWayPointSoPedestre::returnToPool() { Traffic::RemovePed(object()); }

// At the default of 15 this gives 7.5 to 19.5 m/s.
void PedsQENSegueWayPointCiclista::onEnable() { speedAplicada = Random::range(0.5f * speed, 1.3f * speed); }

void PedsQENSegueWayPointCiclista::onFrame() {
    if (tipoMovimento == kWalking) {
        ride();
    } else if (tipoMovimento == kJumping) {
        jump();
    } else {
        podeAndarAgora = false;
    }
    runDespawnClock();
}

void PedsQENSegueWayPointCiclista::ride() {
    constexpr float kTurnRate = 10;
    if (!waypoint) return leave();
    const float dt = Time::delta();
    if (distanceToViewer(object()) <= Traffic::distanciaMaximaPraAnimarAI) {
        for (const Ref<Object>& wheel : {roda1, roda2}) {
            if (wheel) wheel->rotate({speedAplicada * dt, 0, 0});
        }
    }
    const Vec3 aim = waypoint->position();
    const float share = clamp01(kTurnRate * dt);
    // At 0.02 s a share of 0.2 becomes 0.36, as two steps leave 0.8 * 0.8 of the turn. The clamp
    // above keeps a long frame from turning too far.
    RotacionaPedAgora(aim, share * (2 - share)); // Two easing steps in one.
    stepTowards(aim, speedAplicada * dt);
    // The result is not needed, as the aim is read afresh from waypoint in each frame.
    AssumeNovoWaypoint(aim);
}

void PedsQENSegueWayPointCiclista::returnToPool() { Traffic::RemoveCiclista(object()); }

} // namespace vantor
