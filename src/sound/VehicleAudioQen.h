#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "sound/VehicleAudioSettings.h"

namespace vantor {

class ClassicVehicle;
class QENControlesBus;
struct BodyTouch;

/// The sound of a bus on the classic vehicle model. That model has no engine, so this also simulates the RPM and the
/// gear that the rest of the bus reads. It idles without the vehicle and the bus controller on its own object.
class VehicleAudioQen : public Component, public VehicleAudioSettings {
public:
    Ref<QENControlesBus> scriptQenControlesBus;
    int m_gear = 0; ///< -1 is reverse, 0 is standing.

    float simulatedEngineRpm() const { return m_engineRpm; }
    int simulatedGear() const { return m_gear; }

    struct GearChoice {
        int gear = 0;
        float rpm = 0;
    };
    /// The engine speed saws up through the gears as the wheels turn faster.
    static GearChoice chooseGear(const Engine& engine, float wheelsRpm);

    void PlayOneTime(const AudioClipPtr& clip, Vec3 position, float volume, float pitch = 1);

private:
    struct WheelAudioDataQen {
        float lastDownforce = 0;
        float lastWheelBumpTime = 0;
    };

    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void verifySource(Ref<AudioSource>& source);

    void playRunningEngine();
    bool simulateEngine(); ///< False with no driven wheel.
    void playEngine();
    void playRetarder();
    void playTurbo();
    void playTransmission();
    /// Sets the loop's pitch, and gives the volume that the RPM and the throttle ask for.
    float followRpm(const RpmLoop& loop);

    void playTyres();
    void DoWheelBumpAudio();
    void playBodyDrag();
    void playWind();
    void DoImpactAudio(const BodyTouch& impact);

    Ref<ClassicVehicle> m_vehicle;
    float m_engineRpm = 0;
    float m_engineThrottleRpm = 0;
    float m_engineRpmDamp = 0;
    float m_wheelsRpm = 0;
    int m_lastGear = 0;
    float m_skidRatio = 0;
    float m_offroadSpeed = 0;
    float m_lastScratchTime = 0;
    float m_turboRatio = 0;
    std::vector<WheelAudioDataQen> m_audioData;
    bool hearsImpacts_ = false;
};

} // namespace vantor
