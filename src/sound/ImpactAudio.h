#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "sound/VehicleAudioSettings.h"

namespace vantor {

struct BodyTouch;

/// A clip played once where something happened, on an object that goes when it has played: under the template's
/// parent and with its settings when there is a template, else under the vehicle.
void playOneShot(Object& vehicle, const Ref<AudioSource>& audioClipTemplate, const AudioClipPtr& clip, Vec3 position,
                 float volume, float pitch);
/// The hard or soft impact clip, louder and higher the harder the vehicle met it.
void playImpact(Object& vehicle, const VehicleAudioSettings::Impacts& impacts,
                const Ref<AudioSource>& audioClipTemplate, const BodyTouch& impact);

/// The impact sounds of a bus, from the contacts of its body, on a vehicle model with no impact callback: every one
/// but the classic, whose vehicle audio plays them.
class ImpactAudio : public Component {
public:
    VehicleAudioSettings::Impacts impacts;
    Ref<AudioSource> audioClipTemplate;

private:
    void onContactEnter(const Contact& contact) override;
};

} // namespace vantor
