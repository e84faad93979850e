#include "sound/ImpactAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/classic/ClassicVehicle.h"

namespace vantor {

void playOneShot(Object& vehicle, const Ref<AudioSource>& audioClipTemplate, const AudioClipPtr& clip, Vec3 position,
                 float volume, float pitch) {
    constexpr float kNegligible = 0.01f; // Quieter or slower than this is not worth an object.
    if (!clip || volume < kNegligible || pitch < kNegligible) return;
    const Ref<Object> templateParent = audioClipTemplate ? audioClipTemplate->object().parent() : Ref<Object>();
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
    holder.destroyAfter(clip->length() / pitch);
}

void playImpact(Object& vehicle, const VehicleAudioSettings::Impacts& impacts,
                const Ref<AudioSource>& audioClipTemplate, const BodyTouch& impact) {
    const bool soft = impact.hardness < 0 && impacts.softImpactAudioClip;
    const AudioClipPtr& clip = soft ? impacts.softImpactAudioClip : impacts.hardImpactAudioClip;
    const float speed = length(impact.velocity);
    if (!clip || speed <= impacts.minSpeed) return;

    const float strength = inverseLerp(impacts.minSpeed, impacts.maxSpeed, speed);
    const float volumeJitter = Random::range(-impacts.randomVolume, impacts.randomVolume);
    const float pitchJitter = Random::range(-impacts.randomPitch, impacts.randomPitch);
    playOneShot(vehicle, audioClipTemplate, clip, vehicle.toWorldPoint(impact.position),
                lerp(impacts.minVolume, impacts.maxVolume, strength) + volumeJitter,
                lerp(impacts.minPitch, impacts.maxPitch, strength) + pitchJitter);
}

void ImpactAudio::onContactEnter(const Contact& contact) {
    if (!contact.points.empty()) playImpact(object(), impacts, audioClipTemplate, touchOf(object(), contact, false));
}

} // namespace vantor
