/*
 * Applies a reverb preset to an object through a ReverbZone, added when needed and destroyed for
 * Off, and remembers the preset so that following it acts on changes alone.
 */
#include "sound/ReverbSetting.h"

#include "platform/scene/Object.h"

namespace vantor {

void ReverbSetting::SetReverbZone(Object& holder) {
    // Recorded before the early return, so that Off counts as applied too.
    reverbZoneControll = reverbZoneSetting;
    if (reverbZoneSetting == ReverbPreset::Off) {
        removeReverbZone(holder);
        return;
    }
    Ref<ReverbZone> zone = holder.get<ReverbZone>();
    if (!zone) zone = holder.add<ReverbZone>();
    zone->preset = reverbZoneSetting;
}

void ReverbSetting::followReverbSetting(Object& holder) {
    if (reverbZoneSetting != reverbZoneControll) SetReverbZone(holder);
}

void ReverbSetting::removeReverbZone(Object& holder) {
    if (const auto zone = holder.get<ReverbZone>()) zone->destroy();
}

} // namespace vantor
