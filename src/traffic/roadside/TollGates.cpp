/*
 * Works toll barriers from trigger events. The entry and exit triggers tell the gate whether it is
 * occupied, and the gate's frame update moves the arm and its blocker to match. A further trigger
 * over the whole gate holds a second blocker and frees the gate when its vehicle vanishes. The
 * animated barrier stands apart and only sets a parameter.
 */
#include "traffic/roadside/TollGates.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void QenPedagio::setOccupied(bool occupied) {
    temVeiculoEsperando = occupied;
    veiculoAcabouDeSair = !occupied;
}

void QenPedagio::onFrame() {
    // Before the first vehicle both flags are false, and the blocker is left alone. Later one of
    // them is usually set, and the blocker is then rewritten in each frame.
    if (temVeiculoEsperando || veiculoAcabouDeSair) {
        ehPraLiberar = !veiculoAcabouDeSair;
        setActive(objBloqueio, ehPraLiberar);
    }
    if (!objetoPraRotacionar) return;
    const Quat rotacaoAlvo = fromEuler({0, 0, ehPraLiberar ? grausGirar : 0});
    // Each frame covers a share of the angle still left, so the arm slows as it arrives: at 0.02 s
    // a frame the share is 0.06, or 5.4 of the first 90 degrees.
    objetoPraRotacionar->setLocalRotation(
        slerp(objetoPraRotacionar->localRotation(), rotacaoAlvo, tempoAnimacao * Time::delta()));
}

void QenPedagioEntrada::onTriggerEnter(Collider& other) {
    if (scriptPedagio && isAnyVehicle(other.object())) scriptPedagio->setOccupied(true);
}

void QenPedagioSaida::onTriggerExit(Collider& other) {
    if (scriptPedagio && isAnyVehicle(other.object())) scriptPedagio->setOccupied(false);
}

void QenPedagioUmPorVez::onTriggerStay(Collider& other) {
    if (isAnyVehicle(other.object())) {
        occupied_ = vehicleSeen_ = true;
        setActive(objBloqueioUmPorVez, true);
    } else if (!isAnyVehicle(other.object().root())) { // A bus's own doors and passengers must not shut the gate on it.
        release();
    }
}

// A vehicle that is handed back inside the gate reports no exit.
void QenPedagioUmPorVez::onPhysicsStep() {
    // The order matters: while a vehicle was seen since the last step, occupied_ is not touched.
    // The first step without one clears it, so the gate is freed once.
    if (std::exchange(vehicleSeen_, false) || !std::exchange(occupied_, false)) return;
    release();
    if (scriptPedagio) scriptPedagio->setOccupied(false);
}

void QenPedagioUmPorVez::release() {
    setActive(objBloqueioUmPorVez, false);
    if (!scriptPedagio) return;
    // Cleared along with the blocker, or the gate's next frame would switch that on again. The arm
    // keeps its target until setOccupied(false) lowers it.
    scriptPedagio->temVeiculoEsperando = false;
    setActive(scriptPedagio->objBloqueio, false);
}

void pedagio::onStart() { cancela_control = object().get<Animator>(); }

void pedagio::onTriggerEnter(Collider& other) {
    temcarro = isAnyVehicle(other.object());
    if (temcarro && cancela_control) cancela_control->setInt("abre", 1);
}

void pedagio::onTriggerExit(Collider& other) {
    // Something other than a vehicle leaving, such as a person, must not lower the barrier.
    if (!isAnyVehicle(other.object())) return;
    temcarro = false;
    if (cancela_control) cancela_control->setInt("abre", 0);
}

} // namespace vantor
