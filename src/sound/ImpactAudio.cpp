/*
 * Plays the sounds of a vehicle's body hitting and scraping things. A new contact plays one impact
 * at once, while lasting contacts are gathered until the physics step, which eases them into a
 * single drag that drives the hard and soft loops and now and then a scratch. The play functions
 * keep no state, so a caller passes its own settings and the time of its last scratch.
 */
#include "sound/ImpactAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "sound/LoopControl.h"

namespace vantor {

void playOneShot(Object& vehicle, const Ref<AudioSource>& audioClipTemplate, const AudioClipPtr& clip, Vec3 position,
                 float volume, float pitch) {
    constexpr float kNegligible = 0.01f; // Quieter or slower than this is not worth an object.
    // The pitch also divides the clip's length below, so it must not be near zero.
    if (!clip || volume < kNegligible || pitch < kNegligible) return;
    const Ref<Object> templateParent = audioClipTemplate ? audioClipTemplate->object().parent() : Ref<Object>();
    // The sound gets an object of its own, beside the template or else under the vehicle, so that
    // it can be placed at the contact and several can overlap.
    Object& holder = (templateParent ? *templateParent : vehicle).addChild("One shot audio");
    holder.setPose(position, {});

    AudioSource& source = holder.add<AudioSource>();
    source.spatialBlend = 1;
    if (audioClipTemplate) {
        source.spatialBlend = audioClipTemplate->spatialBlend;
        source.minDistance = audioClipTemplate->minDistance;
        source.maxDistance = audioClipTemplate->maxDistance;
        source.priority = audioClipTemplate->priority;
    }
    source.clip = clip;
    source.volume = volume;
    source.pitch = pitch;
    source.dopplerLevel = 0;
    source.play();
    // Pitch changes how long a clip lasts: 2 s at a pitch of 0.5 need 4 s.
    holder.destroyAfter(clip->length() / pitch);
}

void playImpact(Object& vehicle, const VehicleAudioSettings::Impacts& impacts,
                const Ref<AudioSource>& audioClipTemplate, const BodyTouch& impact) {
    // Negative hardness means soft. Without a soft clip the hard one stands in.
    const bool soft = impact.hardness < 0 && impacts.softImpactAudioClip;
    const AudioClipPtr& clip = soft ? impacts.softImpactAudioClip : impacts.hardImpactAudioClip;
    const float speed = length(impact.velocity);
    if (!clip || speed <= impacts.minSpeed) return;

    // With speeds from 2 to 10 m/s, a hit at 6 has strength 0.5, which puts volume and pitch
    // halfway between their ends before the jitter.
    const float strength = inverseLerp(impacts.minSpeed, impacts.maxSpeed, speed);
    const float volumeJitter = Random::range(-impacts.randomVolume, impacts.randomVolume);
    const float pitchJitter = Random::range(-impacts.randomPitch, impacts.randomPitch);
    playOneShot(vehicle, audioClipTemplate, clip, vehicle.toWorldPoint(impact.position),
                lerp(impacts.minVolume, impacts.maxVolume, strength) + volumeJitter,
                lerp(impacts.minPitch, impacts.maxPitch, strength) + pitchJitter);
}

void playScrape(Object& vehicle, const VehicleAudioSettings::Drags& drags, float cutoutSpeed,
                const Ref<AudioSource>& audioClipTemplate, const BodyTouch& drag, float& lastScratchTime) {
    const float speed = length(drag.velocity);
    const bool hard = drag.hardness >= 0;
    const SpeedSound scrape{.cutoutSpeed = cutoutSpeed,
                            .speed = {drags.minSpeed, drags.maxSpeed},
                            .pitch = {drags.minPitch, drags.maxPitch},
                            .volume = {drags.minVolume, drags.maxVolume}};
    // Both loops are updated on each call, and the one that does not match the surface gets speed
    // 0, so a change of surface does not leave the old loop at its last speed.
    playLoopBySpeed(drags.hardDragAudioSource, hard ? speed : 0, scrape);
    playLoopBySpeed(drags.softDragAudioSource, hard ? 0 : speed, scrape);

    if (!drags.scratchAudioClip || !hard || speed <= drags.scratchMinSpeed) return;
    // A higher threshold makes scratches more frequent, while the interval sets the shortest time
    // between two.
    if (Random::value() >= drags.scratchRandomThreshold || Time::now() - lastScratchTime <= drags.scratchMinInterval)
        return;
    const float volume = Random::range(drags.scratchMinVolume, drags.scratchMaxVolume);
    const float pitch = Random::range(drags.scratchMinPitch, drags.scratchMaxPitch);
    playOneShot(vehicle, audioClipTemplate, drags.scratchAudioClip, vehicle.toWorldPoint(drag.position), volume, pitch);
    lastScratchTime = Time::now();
}

void ImpactAudio::onContactEnter(const Contact& contact) {
    if (!contact.points.empty()) playImpact(object(), impacts, audioClipTemplate, touchOf(object(), contact, false));
}

void ImpactAudio::onContactStay(const Contact& contact) {
    if (!contact.points.empty()) scrapes_.push_back(touchOf(object(), contact, true));
}

void ImpactAudio::onPhysicsStep() {
    // This runs without contacts too, so that the drag is eased on after the last touch. Clearing
    // the list afterwards makes each contact count in one step only.
    drag_ = easedDrag(drag_, scrapes_, Time::delta());
    scrapes_.clear();
    playScrape(object(), drags, dragCutoutSpeed, audioClipTemplate, drag_, lastScratchTime_);
}

void ImpactAudio::onDisable() {
    stopSound(drags.hardDragAudioSource);
    stopSound(drags.softDragAudioSource);
    scrapes_.clear();
    // Forgetting the drag keeps an old scrape from sounding again once the component is enabled.
    drag_ = {};
}

} // namespace vantor
