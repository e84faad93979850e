#pragma once

#include "platform/audio/Audio.h"

namespace vantor {

/// Keeps the reverb zone of an engine sound's object in step with a setting.
struct ReverbSetting {
    ReverbPreset reverbZoneSetting = ReverbPreset::Off;
    ReverbPreset reverbZoneControll = ReverbPreset::Off; ///< What was last applied.

protected:
    void SetReverbZone(Object& holder);
    void followReverbSetting(Object& holder);
    static void removeReverbZone(Object& holder);
};

} // namespace vantor
