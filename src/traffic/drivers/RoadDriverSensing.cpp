#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"
#include "traffic/drivers/QENAI_CarFrontalCollider.h"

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
    if (Traffic::QENAI_MelhorDetecaoDoPlayer) {
        checkCorner(-kSideRayOffset);
        checkCorner(kSideRayOffset);
    }
    if (const auto hit = lookAhead(0, kSight)) {
        judgeObstacle(*hit);
    } else {
        scriptCarroDaFrente = {};
        ResetaSpeed();
        ativaLuzFreio = mustStop;
    }
    if (noseIsTouching()) mustStop = mustSlowDown = true;
}

void RoadDriver::checkCorner(float sideways) {
    const auto hit = lookAhead(sideways, kCornerSight);
    if (!hit) return;
    const Object& met = hit->collider->object();
    const bool crossing = isTrafficVehicle(met) && aheadness(met) <= kWellAhead;
    if (!crossing && !isPlayerVehicle(met)) return;
    mustStop = true;
    Slow();
}

void RoadDriver::judgeObstacle(const RayHit& hit) {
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
    setBrakeLamp(gap < kBrakeLampWithin);
}

void RoadDriver::setBrakeLamp(bool lit) {
    const bool wasLit = std::exchange(ativaLuzFreio, lit);
    if (lit && !wasLit && useNewSoundSystem && !acabouDeTocarSomFreio) startRoutine(TocaSomFreio());
}

} // namespace vantor
