#pragma once

namespace vantor {

enum class IdleControl { Passive, Active };

/// Torques are what the flywheel gives at full throttle, after friction.
struct EngineSettings {
    float idleRpm = 800.0f;
    float idleTorque = 100.0f;  ///< N m.
    float idleCurveBias = 0.3f; ///< 0..1; below 0.5 the torque comes in early.
    float peakRpm = 2200.0f;
    float peakTorque = 900.0f;   ///< N m.
    float peakCurveBias = 0.02f; ///< 0..1; below 0.5 the torque holds on late.
    float maxRpm = 3010.0f;      ///< No torque is left here.
    float inertia = 2.0f;        ///< kg m2.

    float frictionTorque = 50.0f;     ///< N m.
    float rotationalFriction = 0.67f; ///< N m per rad/s.
    float viscousFriction = 0.05f;    ///< Multiplied by rad/s and then squared, it gives N m.

    bool rpmLimiter = true;
    float rpmLimiterMax = 6000.0f;
    float rpmLimiterCutoffTime = 0.075f; ///< s.

    IdleControl idleControl = IdleControl::Active; ///< An active control opens the throttle against a load.
    float maxIdleThrottle = 1.0f;                  ///< 0..1.

    bool canStall = true;
    float stallBias = 0.301f;              ///< 0..1; a higher one stalls nearer to idle.
    float stalledFrictionTorque = 1000.0f; ///< N m.
    float starterMotorBias = 1.0f;         ///< 0..1; a higher one catches sooner.
    float maxFuelPerRev = 0.7f;            ///< g; only stored.
};

/// Positions of the ignition key, as they cross the data bus.
enum class KeyPosition { Off = -1, On = 0, Start = 1 };

/// A combustion engine with its starter, idle control and limiter. Speeds are in rad/s unless named rpm.
class CombustionEngine {
public:
    /// Takes this step's settings and controls.
    void control(const EngineSettings& settings, KeyPosition key, float throttle, float dt);
    /// The flywheel's torque at a speed, under the present controls; negative while it brakes.
    float torqueAt(float speed) const;
    float frictionAt(float speed) const;
    /// Ends the step at this speed, which may stall the engine.
    void settle(float speed);
    /// Skips the cranking.
    void startAtIdle(const EngineSettings& settings);

    /// The settings in use, brought into a workable range.
    const EngineSettings& settings() const { return settings_; }
    float speed() const { return speed_; }
    float idleSpeed() const;
    float stallSpeed() const;
    /// The highest rpm that the engine reaches under its own power.
    float topRpm() const;
    float rpm() const;
    /// The share of its full torque that it burns fuel for, 0..1.
    float load() const { return running_ ? throttleAt(speed_) : 0.0f; }
    bool running() const { return running_; }
    bool cranking() const { return cranking_; }

private:
    float fullTorqueAt(float speed) const;
    float throttleAt(float speed) const;
    float crankSpeed() const;

    EngineSettings settings_;
    float speed_ = 0.0f;
    float pedal_ = 0.0f;
    float crankedSeconds_ = 0.0f;
    float cutSeconds_ = 0.0f;
    bool running_ = false;
    bool cranking_ = false;
};

} // namespace vantor
