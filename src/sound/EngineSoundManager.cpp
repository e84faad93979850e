/*
 * Refreshes the ratios each frame; the RPM one is also set at creation, for the layers' first
 * volume.
 */
#include "sound/EngineSoundManager.h"

#include "sound/LoopControl.h"

namespace vantor {

void EngineSoundManager::onCreate() { rpmRatio = ratioOf(engineCurrentRPM, maxRPMLimit); }

void EngineSoundManager::onFrame() {
    rpmRatio = ratioOf(engineCurrentRPM, maxRPMLimit);
    speedRatio = ratioOf(currentSpeed, maxSpeed);
}

} // namespace vantor
