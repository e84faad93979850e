/*
 * Small trigger and sound components for traffic vehicles: one records passing through a bus stop,
 * one draws whether a car's loop plays, and one starts crashes.
 */
#include "traffic/drivers/VehicleExtras.h"

#include "passengers/QENBusStop.h"
#include "platform/math/Random.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"

namespace vantor {

void BusaoParador::onCreate() {
    if (!scriptAI) scriptAI = object().get<NovoAI_SegueWaypoint>();
}

void BusaoParador::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag(Traffic::strTagPonto)) return;
    // Clears the earlier visit first, so the entered and left flags are never both set. The stop
    // has to be stored afterwards, as this call empties scriptPonto.
    onDisable();
    entrouNoPonto = true;
    scriptPonto = other.object().get<QENBusStop>();
}

void BusaoParador::onTriggerExit(Collider& other) {
    if (!other.object().hasTag(Traffic::strTagPonto)) return;
    onDisable();
    saiuDoPonto = true;
}

void BusaoParador::onDisable() {
    entrouNoPonto = tahEsperando = saiuDoPonto = false;
    scriptPonto = {};
}

void somCarroAleatorioTocaOuNao::onEnable() {
    if (!meuSom) return;
    // Drawn afresh at each enabling: a chance of 5 plays the loop about one time in twenty.
    const bool plays = Random::range(0.0f, 100.0f) <= chanceEm100;
    meuSom->setEnabled(plays);
    if (!plays) return;
    meuSom->loop = true;
    meuSom->play();
}

void PlayerCollision::onTriggerEnter(Collider& other) {
    if (!Traffic::collisionsActivated || !isTrafficVehicle(other.object())) return;
    if (const auto driver = other.object().get<NovoAI_SegueWaypoint>()) driver->MakeTheCollision();
}

} // namespace vantor
