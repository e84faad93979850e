/*
 * Moves a figure in one of three modes, still, walking or jumping, which walkTo, jumpTo and stand
 * choose together with the target. onFrame picks the pose and sets podeMoverFixedUpdate, and
 * onPhysicsStep moves the figure only if that flag allows it. Walking also needs podeAndarAgora,
 * which the passenger's own code grants and withdraws.
 */
#include "passengers/PedsQENSegueWayPoint.h"

#include "passengers/Passageiros.h"
#include "passengers/PassageirosPool.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void PedsQENSegueWayPoint::walkTo(const Ref<Object>& target) {
    waypoint = target;
    tipoMovimento = kWalking;
}

void PedsQENSegueWayPoint::jumpTo(const Ref<Object>& landing, const Ref<Object>& target) {
    waypointTeleportNovo = landing;
    waypoint = target;
    tipoMovimento = kJumping;
}

void PedsQENSegueWayPoint::stand(bool seated) {
    waypointTeleportNovo = nullptr;
    waypoint = nullptr;
    tipoMovimento = kStill;
    tahSentado = seated;
}

bool PedsQENSegueWayPoint::isWithin(float metres, const Ref<Object>& point) const {
    return point && distance(object().position(), point->position()) <= metres;
}

void PedsQENSegueWayPoint::MataPedestre() {
    // Whoever has boarded stays, however far away, because the bus counts them until AcabouDeSair.
    if ((scriptPassageiro && scriptPassageiro->jaEntrou) || !isOutOfRange()) return;
    if (ehPedNoPonto) return PassageirosPool::RemovePassageiro(object());
    Traffic::RemovePed(object());
}

void PedsQENSegueWayPoint::onCreate() {
    find(*this);
    scriptPassageiro = object().get<Passageiros>();
}

void PedsQENSegueWayPoint::onEnable() {
    drawStyle();
    const float delay = Random::range(7.0f, 15.0f);
    repeatTimer(Traffic::strMataPedestre, delay, Random::range(7.0f, 15.0f), [this] { MataPedestre(); });
}

void PedsQENSegueWayPoint::onFrame() {
    constexpr float kRestAfter = 15;
    // Sharing a spot outweighs waiting behind someone; otherwise two overlapping figures could
    // both stand still for good.
    podeMoverFixedUpdate =
        (!temGenteNaFrenteAndando || temGenteSobreposta) && podeAndarAgora && tipoMovimento != kStill;
    if (tipoMovimento == kStill) {
        // Permission lapses while standing, so code that calls walkTo must also grant
        // podeAndarAgora, as joinExitPath does.
        podeAndarAgora = false;
        showStanding(tahSentado);
        restAfter(kRestAfter);
    } else if (tipoMovimento == kWalking) {
        AtivaAnimatorAgora(); // Also for getting up from a seat into a queue.
        if (temGenteNaFrenteAndando || temGenteSobreposta || !podeAndarAgora)
            showStanding(false);
        else
            showWalking();
        if (waypoint) RotacionaPedAgora(waypoint->position());
    }
}

void PedsQENSegueWayPoint::onPhysicsStep() {
    if (!podeMoverFixedUpdate) return;
    if (tipoMovimento == kJumping) return jump();
    if (tipoMovimento != kWalking || !waypoint) return;
    const Vec3 aim = waypoint->position();
    RotacionaPedAgora(aim);
    stepTowards(aim, speed * Time::delta());
}

void PedsQENSegueWayPoint::onTriggerStay(Collider& other) {
    constexpr float kSameSpot = 0.25f;
    if (!podeAndarAgora || !scriptPassageiro || scriptPassageiro->vaiDescer) return;
    if (!other.object().hasTag(Traffic::strTagPeds) || !isWithin(kSameSpot, other.object())) return;
    const auto neighbour = other.object().get<PedsQENSegueWayPoint>();
    if (!neighbour || !neighbour->podeAndarAgora) return;
    // This figure goes first and the neighbour waits. If both get this call in one frame, the
    // later call decides, so one of the two keeps the right of way.
    temGenteSobreposta = true;
    neighbour->temGenteSobreposta = false;
    neighbour->temGenteNaFrenteAndando = true;
}

void PedsQENSegueWayPoint::onDisable() {
    // Clears what the last walk left behind, so that a figure enabled again doesn't start out
    // blocked or seated.
    resetWalk(kStill);
    tahSentado = temGenteNaFrenteAndando = temGenteSobreposta = false;
    podeMoverFixedUpdate = true;
    cancelTimer(Traffic::strMataPedestre);
}

} // namespace vantor
