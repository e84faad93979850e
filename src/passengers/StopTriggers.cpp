/*
 * Route components that act by themselves: one removes its object at creation, one passes a door
 * side to the bus, and one sends riders out.
 */
#include "passengers/StopTriggers.h"

#include "bus/QENControlesBus.h"
#include "core/QENCONTROL.h"
#include "passengers/Passageiros.h"
#include "platform/files/Log.h"
#include "platform/physics/Collider.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void PontoDireitaOpcionalNoCorredor::onCreate() {
    if (!QENCONTROL::usarPontosNaDireitaEmCorredores) object().destroy();
}

void AlteraLadoDasPortasAoSair::onTriggerExit(Collider& other) {
    const auto bus = other.object().hasTag(Traffic::strTagPlayer) ? other.object().get<QENControlesBus>() : nullptr;
    if (!bus) return;
    // TrocaDeLadoPraDescer compares this with the passenger's own side and drops the exit path if
    // they differ.
    bus->proximoPontoEhEsquerda = proximoPontoEhEsquerda;
    Log::info("Alterou o proximo ponto para esquerda? {}", Log::flag(proximoPontoEhEsquerda));
}

void TodosDesembarcam::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(Traffic::strTagPeds)) return;
    // The call ignores anyone who hasn't boarded.
    if (const auto passenger = other.object().get<Passageiros>()) passenger->VaiDescerNoFinalAgora();
}

} // namespace vantor
