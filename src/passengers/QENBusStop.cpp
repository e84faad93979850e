/*
 * Fills a stop with waiting people and tells them whether a bus is there. A repeating timer
 * compares the camera's distance with distanciaPraChecar and queues one filling per approach. Each
 * new person learns its stop and side before it is activated, and the triggers then keep the bus's
 * doors and the arrival flag that ProcessaEntrada reads.
 */
#include "passengers/QENBusStop.h"

#include "bus/doors/QENCtrlPortasPeds.h"
#include "core/QENCONTROL.h"
#include "passengers/Passageiros.h"
#include "passengers/PassageirosPool.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/TaskQueue.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/spawning/SpawnRules.h"

namespace vantor {

void QENBusStop::onCreate() {
    object().add<RigidBody>([](RigidBody& body) {
        body.setKinematic(true);
        body.setUseGravity(false);
    });
    const float delay = Random::range(0.7f, 3.0f);
    repeatTimer("VeSePodeCriarPeds", delay, Random::range(0.5f, 2.0f), [this] { VeSePodeCriarPeds(); });
    if (ehInicial && QENCONTROL::soEntrarComLetreiroCerto)
        repeatTimer("VerificaLetreiro", delay, Random::range(1.0f, 5.0f), [this] { VerificaLetreiro(); });
}

void QENBusStop::VeSePodeCriarPeds() {
    if (!QENCONTROL::transformCamera) return;
    const bool near = distanceToViewer(object()) < distanciaPraChecar;
    // The exchange stores the new state and yields the old one, so filling happens only on the
    // step from far to near. Moving away resets it for the next approach.
    if (!std::exchange(jaSpawnou, near) && near) TaskQueue::post(*this, [this] { SpawnPedsAgora(); });
}

void QENBusStop::VerificaLetreiro() { podemEntrar = QENCONTROL::entryPointEscolhido == destino; }

void QENBusStop::SpawnPedsAgora() {
    // With 90 people and a porcentagemPassageiros of 1 this gives 63 to 117. The count goes to
    // each group whole, not shared out, and fillGroup caps it at the number of spots.
    const int count =
        roundToInt(Random::range(0.7f, 1.3f) * float(qtdePedsEntrando) * QENCONTROL::porcentagemPassageiros);
    fillGroup(posicoesEmPe, count, false);
    fillGroup(posicoesSentados, count, true);
}

void QENBusStop::fillGroup(const Ref<Object>& group, int count, bool seated) {
    if (!group) return;
    for (int i = 0; i < std::min(count, group->childCount()); ++i)
        SpawnClonePedestreAleatorio(*group->child(i), seated);
}

void QENBusStop::SpawnClonePedestreAleatorio(Object& spot, bool seated) {
    // An occupied spot is passed over, so a second approach refills only the spots that have been
    // left.
    const Ref<Object> person = spot.childCount() == 0 ? PassageirosPool::GetPassageirosFromPool() : nullptr;
    if (!person) return;
    person->setPose(spot.position(), spot.rotation());
    if (const auto passenger = person->get<Passageiros>()) {
        passenger->meuPonto = this;
        passenger->vaiDescerNaEsquerda = ehEsquerda;
    }
    if (const auto walker = person->get<PedsQENSegueWayPoint>()) walker->stand(seated);
    person->setParent(spot);
    // Activated last, so that it starts with its pose, stop and mode already set.
    person->setActive(true);
}

void QENBusStop::onTriggerEnter(Collider& other) {
    const Object& visitor = other.object();
    if (visitor.hasTag(Traffic::strTagPlayer)) {
        scriptPortasBusaoNoPonto = visitor.get<QENCtrlPortasPeds>();
        temBusaoNoPonto = bool(scriptPortasBusaoNoPonto);
        if (temBusaoNoPonto) scriptPortasBusaoNoPonto->EhPontoEsquerdo = ehEsquerda;
    } else if (visitor.hasTag(Traffic::strTagPeds)) {
        // Passengers take over the stop whose trigger they enter, including those who ride in with
        // the bus.
        if (const auto passenger = visitor.get<Passageiros>()) passenger->meuPonto = this;
    }
}

void QENBusStop::onTriggerExit(Collider& other) {
    // The doors' reference stays set, so temBusaoNoPonto must be checked before using it.
    if (other.object().hasTag(Traffic::strTagPlayer)) temBusaoNoPonto = false;
}

} // namespace vantor
