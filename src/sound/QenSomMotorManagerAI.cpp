/*
 * Runs the shared engine-sound frame, then sets the master volume from the traffic-loudness
 * switch.
 */
#include "sound/QenSomMotorManagerAI.h"

#include "core/QENCONTROL.h"

namespace vantor {

void QenSomMotorManagerAI::onFrame() {
    constexpr float kThroughClosedWindows = 0.7f;
    EngineSoundManager::onFrame();
    masterVolume = QENCONTROL::audioTrafegoAlto ? 1.0f : kThroughClosedWindows;
}

} // namespace vantor
