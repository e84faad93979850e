#pragma once

#include "sound/EngineSoundManager.h"
#include "sound/ReverbSetting.h"

namespace vantor {

/// The engine-sound manager of the player's bus. Its speeds are in km/h.
class QenSomMotorManager : public EngineSoundManager, public ReverbSetting {
private:
    void onEnable() override { SetReverbZone(object()); }
    void onAfterFrame() override { followReverbSetting(object()); }
    void onDisable() override { removeReverbZone(object()); }
};

} // namespace vantor
