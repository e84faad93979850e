#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "sound/VehicleAudioSettings.h"

namespace vantor {

/// A clip played once where something happened, on an object that goes when it has played: under the template's
/// parent and with its settings when there is a template, else under the vehicle.
void playOneShot(Object& vehicle, const Ref<AudioSource>& audioClipTemplate, const AudioClipPtr& clip, Vec3 position,
                 float volume, float pitch);
/// The hard or soft impact clip, louder and higher the harder the vehicle met it.
void playImpact(Object& vehicle, const VehicleAudioSettings::Impacts& impacts,
                const Ref<AudioSource>& audioClipTemplate, const BodyTouch& impact);
/// The hard or soft drag loop, and now and then a scratch, while the vehicle slides along something at `drag`.
void playScrape(Object& vehicle, const VehicleAudioSettings::Drags& drags, float cutoutSpeed,
                const Ref<AudioSource>& audioClipTemplate, const BodyTouch& drag, float& lastScratchTime);

/// The impact and scrape sounds of a bus, from the contacts of its body, on a vehicle model with no impact callback:
/// every one but the classic, whose vehicle audio plays them. A glancing blow meets the body slowly head on, and is
/// heard as the scrape that follows it.
class ImpactAudio : public Component {
public:
    VehicleAudioSettings::Impacts impacts;
    VehicleAudioSettings::Drags drags;
    float dragCutoutSpeed = 0.01f;
    Ref<AudioSource> audioClipTemplate;

private:
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onPhysicsStep() override;
    void onDisable() override;

    std::vector<BodyTouch> scrapes_; ///< Of this step.
    BodyTouch drag_;
    float lastScratchTime_ = 0;
};

} // namespace vantor
