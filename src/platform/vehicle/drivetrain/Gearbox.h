#pragma once

#include <vector>

namespace vantor {

enum class GearboxType { Manual = 0, Automatic = 1 };

/// Positions of an automatic's selector, as they cross the data bus.
enum class GearMode { Reverse = 2, Neutral = 3, Drive = 4 };

struct GearboxSettings {
    GearboxType type = GearboxType::Automatic;
    std::vector<float> forwardRatios{6.7f, 3.81f, 2.29f, 1.48f};
    std::vector<float> reverseRatios{-6.27f}; ///< Negative.
    float manualShiftTime = 0.5f;             ///< s without drive.
    float automaticTransitionTime = 0.5f;     ///< s from one ratio to the next.
    float automaticShiftInterval = 1.0f;      ///< s between two shifts, at least.
    float automaticGearDownRpm = 1280.0f;
    float automaticGearUpRpm = 2720.0f;
    int automaticStartGear = 1;
    float automaticSecondGearMinSpeed = 3.0f; ///< m/s.
};

/// What the gearbox is told and what it senses in one step.
struct GearboxInput {
    int lever = 0; ///< Manual: -1 reverse, 0 neutral, 1 and up.
    GearMode mode = GearMode::Neutral;
    int shifts = 0;         ///< Automatic: gears to go up (or down) by, on the driver's request.
    float outputRpm = 0.0f; ///< Of the output shaft, were the wheels not slipping.
    float speed = 0.0f;     ///< m/s.
    float engineTopRpm = 0.0f;
};

class Gearbox {
public:
    void update(const GearboxSettings& settings, const GearboxInput& input, float dt);

    int gear() const { return gear_; } ///< Negative in reverse, 0 in neutral.
    float ratio() const { return ratio_; }
    /// How much of the clutch's grip reaches the wheels, 0..1.
    float engagement() const { return engagement_; }
    /// How much of the throttle a shift leaves to the engine, 0..1.
    float throttleShare() const { return throttleShare_; }

private:
    int automaticGear(const GearboxSettings& settings, const GearboxInput& input) const;
    void blendAutomatic(const GearboxSettings& settings);
    void engageManual(const GearboxSettings& settings);

    int gear_ = 0;
    float ratio_ = 0.0f;
    float ratioBeforeShift_ = 0.0f;
    float secondsSinceShift_ = 0.0f;
    float engagement_ = 0.0f;
    float throttleShare_ = 1.0f;
};

} // namespace vantor
