/*
 * Turns pedal and lever positions into a brake pressure and into torques at one wheel. The
 * pressure is the only state, and fullTorque() does not include it.
 */
#include "platform/vehicle/modular/Brakes.h"

#include "platform/math/Math.h"
#include "platform/vehicle/Quantities.h"

namespace vantor {
namespace {

constexpr float kSecondsToFullPressure = 0.25f;

float shareOf(BrakeCircuit circuit, float frontShare) {
    frontShare = bounded(frontShare, 0.0f, 1.0f);
    return circuit == BrakeCircuit::Front ? frontShare : 1.0f - frontShare;
}

} // namespace

void Brakes::update(float pedal, float dt) {
    // At a dt of 0.02 s the pressure moves by at most 0.02 / 0.25 = 0.08.
    pressure_ = moveTowards(pressure_, bounded(pedal, 0.0f, 1.0f), dt / kSecondsToFullPressure);
}

float Brakes::fullTorque(const BrakeSettings& settings, BrakeCircuit circuit) {
    return boundedTorque(settings.maxBrakeTorque) * shareOf(circuit, settings.brakeBias);
}

float Brakes::handbrakeTorque(const BrakeSettings& settings, BrakeCircuit circuit, float lever) {
    // Doubled so that an even split of 0.5 gives both axles the full torque; at 0 the rear's 2 is
    // clamped to 1.
    const float share = clamp01(2.0f * shareOf(circuit, settings.handbrakeAxle));
    return bounded(lever, 0.0f, 1.0f) * boundedTorque(settings.handbrakeTorque) * share;
}

} // namespace vantor
