#include "platform/vehicle/wheel/Suspension.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float kBumpStopFrequency = 18.0f; // rad/s: it sinks 3 cm under its share of the weight.
constexpr float kBumpStopDampingRatio = 0.5f;
constexpr float kFastestRebound = 1.5f; // m/s; more would launch a bus off a kerb.

} // namespace

StrutLoad strutLoad(const Suspension& suspension, float compression, float sprungMass, float dt) {
    float rate = suspension.spring;
    StrutLoad load{.force = suspension.preload + rate * compression, .damping = suspension.damper};
    if (compression > suspension.travel) {
        const float stopRate = sprungMass * kBumpStopFrequency * kBumpStopFrequency;
        rate += stopRate;
        load.force += stopRate * (compression - suspension.travel);
        load.damping += 2.0f * kBumpStopDampingRatio * sprungMass * kBumpStopFrequency;
    }
    // With this much damping a spring of any rate is stable at this step.
    load.damping = std::max(load.damping, rate * dt);
    if (compression > suspension.travel) load.damping = std::max(load.damping, load.force / kFastestRebound);
    return load;
}

} // namespace vantor
