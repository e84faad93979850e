/*
 * Turns the pedal's pressed state into the shared acceleration value, at once or eased per frame,
 * depending on QENCONTROL::suavizarAceleracao.
 */
#include "controls/onscreen/Accelerator.h"

#include "core/QENCONTROL.h"
#include "platform/scene/Time.h"

namespace vantor {

void Accelerator::press(bool down) {
    taPisando = down;
    // With smoothing on, onFrame moves the value instead.
    if (!QENCONTROL::suavizarAceleracao) acceleration = float(down);
}

void Accelerator::onFrame() {
    if (!QENCONTROL::suavizarAceleracao) return;
    const float rate = taPisando ? movementRate : autoCenterRate;
    acceleration = moveTowards(acceleration, float(taPisando), rate * Time::delta());
}

void Accelerator::onDisable() {
    HeldButton::onDisable();
    acceleration = 0; // No frame step will ease it back.
}

} // namespace vantor
