#pragma once

namespace vantor {

enum class BrakeCircuit { Front, Rear };

struct BrakeSettings {
    float maxBrakeTorque = 20000.0f;  ///< N m, shared between a front wheel and a rear one.
    float brakeBias = 0.7f;           ///< The front wheel's share, 0..1.
    float handbrakeTorque = 10000.0f; ///< N m at each wheel that it holds.
    float handbrakeAxle = 0.0f;       ///< 0 rear, 1 front, 0.5 both.
};

/// Air brakes: the pressure follows the pedal with a short lag.
class Brakes {
public:
    void update(float pedal, float dt);
    float pressure() const { return pressure_; }
    /// Both in N m at one wheel.
    static float fullTorque(const BrakeSettings& settings, BrakeCircuit circuit);
    static float handbrakeTorque(const BrakeSettings& settings, BrakeCircuit circuit, float lever);

private:
    float pressure_ = 0.0f; ///< 0..1.
};

} // namespace vantor
