// The sounds of the wheels and the body, heard whether or not the engine runs.

#include "bus/QENControlesBus.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "sound/ImpactAudio.h"
#include "sound/LoopControl.h"
#include "sound/VehicleAudioQen.h"

namespace vantor {
namespace {

// Counted for each wheel separately.
constexpr float kSecondsBetweenBumps = 0.03f;

} // namespace

// Ground type 0 feeds the skid loop and other types the off-road loop. Skidding is summed over the
// wheels, so more sliding tyres are louder, whereas off-road speed is an average.
void VehicleAudioQen::playTyres() {
    float skidding = 0;
    float rolling = 0;
    int rollingWheels = 0;
    for (const ClassicWheel& wheel : m_vehicle->wheels) {
        if (!wheel.collider) continue;
        const WheelState& state = wheel.collider->state();
        if (!state.grounded) continue;
        if (state.ground.groundType == 0) {
            skidding += inverseLerp(wheels.skidMinSlip, wheels.skidMaxSlip, state.combinedSlip());
        } else {
            // Adding the slip lets a wheel that spins on the spot be heard too.
            rolling += length(state.contactVelocity) + std::abs(state.slip.y);
            ++rollingWheels;
        }
    }

    m_skidRatio = lerp(m_skidRatio, skidding, skidRatioChangeRate * Time::delta());
    playLoop(wheels.skidAudioSource, m_skidRatio, {wheels.skidMinPitch, wheels.skidMaxPitch},
             {0, wheels.skidMaxVolume});

    // The divisor of at least 1 avoids dividing by zero: with no wheel on such ground the speed
    // eases to 0, and the loop stops once below the cut-out.
    m_offroadSpeed =
        lerp(m_offroadSpeed, rolling / float(std::max(rollingWheels, 1)), offroadSpeedChangeRate * Time::delta());
    // `cutoutPitch` is left at 0, so the pitch rises from there during the fade-in.
    playLoopBySpeed(wheels.offroadAudioSource, m_offroadSpeed,
                    {.cutoutSpeed = offroadCutoutSpeed,
                     .speed = {wheels.offroadMinSpeed, wheels.offroadMaxSpeed},
                     .pitch = {wheels.offroadMinPitch, wheels.offroadMaxPitch},
                     .volume = {wheels.offroadMinVolume, wheels.offroadMaxVolume}});
}

// Needs the bus controller and a matching `m_audioData`, both seen to by onPhysicsStep.
void VehicleAudioQen::DoWheelBumpAudio() {
    if (!wheels.bumpAudioClip) return;
    for (std::size_t i = 0; i < m_audioData.size(); ++i) {
        const Ref<WheelCollider>& wheel = m_vehicle->wheels[i].collider;
        if (!wheel) continue;
        WheelAudioDataQen& memory = m_audioData[i];
        // The exchange stores the new load even when no bump is played, so that the next rise is
        // measured from this step. A load going from 3000 to 8000 is a rise of 5000, which between
        // limits of 1000 and 9000 has strength 0.5.
        const float rise = wheel->state().downforce - std::exchange(memory.lastDownforce, wheel->state().downforce);
        if (rise <= wheels.bumpMinForceDelta || Time::now() - memory.lastWheelBumpTime <= kSecondsBetweenBumps)
            continue;

        const float strength = inverseLerp(wheels.bumpMinForceDelta, wheels.bumpMaxForceDelta, rise);
        PlayOneTime(wheels.bumpAudioClip, wheel->object().position(),
                    lerp(wheels.bumpMinVolume, wheels.bumpMaxVolume, strength));
        memory.lastWheelBumpTime = Time::now();
        scriptQenControlesBus->TocaBarulheiraBump();
    }
}

void VehicleAudioQen::playBodyDrag() {
    // The scratch time is passed by reference, so that it carries over between steps.
    playScrape(object(), drags, dragCutoutSpeed, audioClipTemplate, m_vehicle->drag(), m_lastScratchTime);
}

void VehicleAudioQen::playWind() {
    const Ref<RigidBody> body = m_vehicle->body();
    // A vehicle without a body counts as standing still.
    const float ratio = inverseLerp(wind.minSpeed, wind.maxSpeed, body ? length(body->velocity()) : 0);
    playLoop(wind.windAudioSource, ratio, {wind.minPitch, wind.maxPitch}, {0, wind.maxVolume});
}

// Reached through the callback that onEnable registers, not from the physics step here.
void VehicleAudioQen::DoImpactAudio(const BodyTouch& impact) {
    playImpact(object(), impacts, audioClipTemplate, impact);
}

void VehicleAudioQen::PlayOneTime(const AudioClipPtr& clip, Vec3 position, float volume, float pitch) {
    playOneShot(object(), audioClipTemplate, clip, position, volume, pitch);
}

} // namespace vantor
