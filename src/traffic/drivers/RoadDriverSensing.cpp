#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"
#include "traffic/drivers/QENAI_CarFrontalCollider.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

constexpr float kSight = 100;
constexpr float kCornerSight = 12;
constexpr float kNoObstacle = 1000;
constexpr float kWellAhead = 0.5f; ///< Within 60 degrees.
constexpr float kSlowsWithinGaps = 7;

} // namespace

bool RoadDriver::noseIsTouching() const {
    return scriptColisorFrontal && scriptColisorFrontal->temQuePararImediatamente;
}

float RoadDriver::aheadness(const Object& other) const {
    return dot(object().forward(), normalized(other.position() - object().position()));
}

void RoadDriver::RodaFisicaRaycasts() {
    if (!posicaoDosRaycast) return;
    mustStop = mustSlowDown = false;
    bool haltedByCorner = false;
    if (Traffic::QENAI_MelhorDetecaoDoPlayer) {
        // Both rays are looked along, even once one has halted the car.
        haltedByCorner = checkCorner(-kSideRayOffset);
        haltedByCorner = checkCorner(kSideRayOffset) || haltedByCorner;
    }
    bool nearObstacle = false;
    if (const auto hit = lookAhead(0, kSight)) {
        nearObstacle = judgeObstacle(*hit);
    } else {
        scriptCarroDaFrente = {};
        ResetaSpeed();
    }
    if (noseIsTouching() || isInPlayerBus() || playerBusJustAhead()) mustStop = mustSlowDown = true;
    // A corner ray halts the car before the middle one would (behind a standing bus, at about 11 m): whichever
    // rule brings it to a halt, the lamps say so.
    setBrakeLamp(nearObstacle || mustStop || haltedByCorner);
}

bool RoadDriver::playerBusJustAhead() const {
    constexpr float kRadius = 0.5f;
    constexpr float kSteps[] = {0.5f, 1.5f, 2.5f}; ///< Ahead of the nose: a car stops within them from its pace.
    if (!posicaoDosRaycast) return false;
    const auto box = object().get<BoxCollider>();
    const float across = box ? std::max(box->size().x / 2 - kRadius, 0.0f) : 0;
    // One sphere round them all first: the player's bus is seldom near, and each query meets the road's mesh too.
    const auto near =
        Physics::overlapSphere(posicaoDosRaycast->toWorldPoint({0, 0, 1.5f}), std::hypot(1.0f, across) + kRadius);
    if (std::ranges::none_of(near, [](const auto& found) { return isPlayerVehicle(found->object()); })) return false;
    for (const float ahead : kSteps) {
        for (const float side : {-across, 0.0f, across}) {
            for (const auto& found : Physics::overlapSphere(posicaoDosRaycast->toWorldPoint({side, 0, ahead}), kRadius))
                if (isPlayerVehicle(found->object())) return true;
        }
    }
    return false;
}

bool RoadDriver::checkCorner(float sideways) {
    const auto hit = lookAhead(sideways, kCornerSight);
    if (!hit) return false;
    const Object& met = hit->collider->object();
    const bool crossing = isTrafficVehicle(met) && aheadness(met) <= kWellAhead;
    if (!crossing && !isPlayerVehicle(met)) return false;
    mustStop = true;
    Slow();
    return true;
}

bool RoadDriver::judgeObstacle(const RayHit& hit) {
    const Object& met = hit.collider->object();
    const auto note = [&](float metres, bool blocker) {
        distanciaDoCarroDaFrente = metres;
        hasTrafficLightAhead = blocker;
    };
    // Whatever is seen but not heeded leaves the last judgement standing.
    if (met.hasTag(Traffic::strTagForceAIStop)) {
        note(hit.distance, true);
    } else if (isTrafficVehicle(met)) {
        if (aheadness(met) > 0) {
            note(hit.distance, false);
            keepPaceWith(met.get<NovoAI_SegueWaypoint>());
        }
    } else if (met.hasTag(Traffic::strTagPlayerBlinker)) {
        if (darPreferencia && aheadness(met) > kWellAhead) note(hit.distance, true);
    } else {
        note(isPlayerVehicle(met) ? hit.distance : kNoObstacle, false);
    }

    const float gap = distanciaDoCarroDaFrente;
    mustStop = gap < (isPlayerVehicle(met) ? distanceFromCarAheadPlayer : distanceFromCarAhead);
    mustSlowDown = hasTrafficLightAhead ? slowsDownForBlockers() : gap < kSlowsWithinGaps * distanceFromCarAhead;
    return gap < kBrakeLampWithin;
}

void RoadDriver::setBrakeLamp(bool lit) {
    const bool wasLit = std::exchange(ativaLuzFreio, lit);
    if (lit && !wasLit && useNewSoundSystem && !acabouDeTocarSomFreio) startRoutine(TocaSomFreio());
}

} // namespace vantor
