#pragma once

#include "sound/EngineSoundManager.h"

namespace vantor {

/// The engine-sound manager of an AI vehicle. Its driver writes the speed as the RPM, so `rpmRatio` is a speed ratio.
class QenSomMotorManagerAI : public EngineSoundManager {
private:
    void onFrame() override;
};

} // namespace vantor
