/*
 * Switches a mirror's camera on and off as the surface showing its picture comes into and goes out
 * of view, and removes itself at creation if no camera was linked.
 */
#include "bus/parts/AtivaDesativaEspelhoAutomatico.h"

#include "platform/files/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace vantor {

void AtivaDesativaEspelhoAutomatico::onCreate() {
    if (cameraToDisable) return;
    Log::error("Faltou add a camera no espelho {}", object().name());
    destroy();
}

void AtivaDesativaEspelhoAutomatico::onBecameVisible() {
    if (cameraToDisable) cameraToDisable->setEnabled(true);
}

void AtivaDesativaEspelhoAutomatico::onBecameInvisible() {
    if (cameraToDisable) cameraToDisable->setEnabled(false);
}

} // namespace vantor
