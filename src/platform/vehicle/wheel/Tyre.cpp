#include "platform/vehicle/wheel/Tyre.h"

#include "platform/vehicle/Quantities.h"

namespace vantor {
namespace {

constexpr float kWalkingSpeed = 0.5f; // m/s; slip ratios mean nothing below it.
constexpr float kLeastGrip = 0.001f;

float peakSlip(const FrictionCurve& curve) { return bounded(curve.extremumSlip, 0.01f, 10.0f); }

/// `usage` is the combined slip, 1 at the curve's peak.
TyreGrip gripOf(const FrictionCurve& curve, float usage, float referenceSpeed, float groundGrip) {
    const float slip = peakSlip(curve);
    const float sliding = inverseLerp(slip, bounded(curve.asymptoteSlip, 1.01f * slip, 20.0f), usage * slip);
    const float value =
        lerp(bounded(curve.extremumValue, 0.0f, 10.0f), bounded(curve.asymptoteValue, 0.0f, 10.0f), sliding);
    const float limit = std::max(value * bounded(curve.stiffness, 0.0f, 10.0f) * groundGrip, kLeastGrip);
    // Up to its peak the curve is the parabola usage * (2 - usage).
    return {.limit = limit, .give = slip * referenceSpeed / (limit * std::max(2.0f - usage, 1.0f))};
}

} // namespace

TyreResponse tyreResponse(const TyreSettings& tyre, Vec2 slip, float rollingSpeed, float groundGrip) {
    // Both directions draw on one grip: a locked or spinning wheel has little left for steering.
    const float combined = glm::length(Vec2(slip.x / peakSlip(tyre.sideways), slip.y / peakSlip(tyre.forward)));
    const float usage = combined / std::max(std::abs(rollingSpeed), kWalkingSpeed);
    const float referenceSpeed = std::max(std::abs(rollingSpeed), combined);
    return {.forward = gripOf(tyre.forward, usage, referenceSpeed, groundGrip),
            .sideways = gripOf(tyre.sideways, usage, referenceSpeed, groundGrip)};
}

} // namespace vantor
