/*
 * Raises a stop flag while the sphere touches traffic or a blocker, and drops it about half a
 * second after the last touch.
 */
#include "traffic/drivers/QENAI_CarFrontalCollider.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void QENAI_CarFrontalCollider::onFrame() {
    constexpr float kHoldSeconds = 0.5f;
    if (minhaPosicao) object().setPosition(minhaPosicao->position());
    if (contador <= kHoldSeconds)
        contador += Time::delta();
    else
        temQuePararImediatamente = false;
}

void QENAI_CarFrontalCollider::onTriggerStay(Collider& other) {
    const Object& met = other.object();
    // Its own vehicle must not count, or it would stop for itself.
    if (&met == meuAI.get() || !(isTrafficVehicle(met) || met.hasTag(Traffic::strTagForceAIStop))) return;
    contador = 0;
    temQuePararImediatamente = true;
}

} // namespace vantor
