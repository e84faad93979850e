/*
 * Compares settings in `QENCONTROL` with what an object needs and destroys the object, or just its
 * reflection probe, on a mismatch. Nothing here recreates what was removed when a setting changes
 * later.
 */
#include "world/activation/SettingSwitches.h"

#include "core/QENCONTROL.h"
#include "platform/render/Effects.h"

namespace vantor {

void desativaSeNaoTemRealtimeLights::onCreate() {
    if (!QENCONTROL::TemLuzReal()) object().destroy();
}

void DesativaSomCenario::onCreate() {
    if (!QENCONTROL::usarSomAmbiente) object().destroy();
}

void QenDestroyParticulas::onStart() {
    if (!QENCONTROL::usarParticulasCenario) object().destroy();
}

void EnableComponents::awake() {
    const Ref<ReflectionProbe> probe = object().get<ReflectionProbe>();
    if (probe && QENCONTROL::usarReflexos && !QENCONTROL::usarReflexosSSR) probe->destroy();
}

} // namespace vantor
