/*
 * Holds traffic back at spots without lights by switching blocker objects. Triggers note a vehicle
 * by resetting a counter or setting a flag, and frame updates or timers let that note lapse, so
 * presence must be renewed to last. The merge reads two such areas and alternates its blockers;
 * the bus stop runs on random timers alone.
 */
#include "traffic/junctions/Blockers.h"

#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {
namespace {

/// Counts up to `limit`, and tells whether it had passed it.
bool countPast(float& seconds, float limit) {
    // Testing before adding stops the count within one frame of passing the limit, so it does not
    // grow while a trigger stands empty.
    if (seconds > limit) return true;
    seconds += Time::delta();
    return false;
}

} // namespace

void QENAI_BloqueioYArea::onTriggerStay(Collider& other) {
    if (!isTrafficVehicle(other.object())) return;
    contador = 0;
    temCarroNessaArea = true;
}

void QENAI_BloqueioYArea::onFrame() {
    if (countPast(contador, 2)) temCarroNessaArea = false;
}

void QENAI_BloqueioY::onFrame() {
    constexpr float kTurn = 10;
    constexpr float kHalfCycle = kTurn + 2; // Both are held while the junction clears.
    podeAtivarSemaforoInvisivel = Area1 && Area2 && Area1->temCarroNessaArea && Area2->temCarroNessaArea;
    TikTak = podeAtivarSemaforoInvisivel ? TikTak + Time::delta() : 0;
    // A cycle lasts 24 s: up to 10 only bloqueio1 is on, up to 12 both, up to 22 only bloqueio2,
    // up to 24 both. While either area is empty, TikTak stays 0 and both are off.
    if (TikTak > 2 * kHalfCycle) {
        TikTak = 0;
        return;
    }
    setActive(bloqueio1, podeAtivarSemaforoInvisivel && (TikTak <= kHalfCycle || TikTak > kHalfCycle + kTurn));
    setActive(bloqueio2, TikTak > kTurn);
}

void QENAI_PreferenciaY::onTriggerStay(Collider& other) {
    if (!isTrafficVehicle(other.object())) return;
    contador = 0;
    setActive(objBloqueio, true);
}

void QENAI_PreferenciaY::onFrame() {
    if (countPast(contador, 1)) setActive(objBloqueio, false);
}

void pontoBusAIv1::onStart() {
    if (!objBloqueio) return;
    objBloqueio->setActive(false);
    scheduleSwitch();
}

void pontoBusAIv1::scheduleSwitch() {
    startTimer("AtivaParada", Random::range(10.0f, 30.0f), [this] { AtivaParada(); });
}

void pontoBusAIv1::AtivaParada() {
    if (!objBloqueio) return;
    objBloqueio->setActive(!objBloqueio->activeSelf());
    scheduleSwitch();
}

void respeitoBusJogador::onStart() {
    repeatTimer("ChecaPlayer", 1, 3, [this] { ChecaPlayer(); });
}

void respeitoBusJogador::onTriggerStay(Collider& other) {
    if (other.object().hasTag(Traffic::strTagPlayer)) jogadorTaNaCoisa = true;
}

// Reading also clears the flag, so the trigger must set it again before the next check, 3 s later,
// for the object to stay on.
void respeitoBusJogador::ChecaPlayer() { setActive(objBloqueios, std::exchange(jogadorTaNaCoisa, false)); }

} // namespace vantor
