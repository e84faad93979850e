/*
 * Joins an engine to the driven wheels in two halves of one step. couple() searches for the engine
 * speed at which the step will end and describes the engine as the wheels feel it. settle() later
 * turns the torque that the wheels took back into an engine load and sets the final speed. The
 * no-load speed and the torque gain are kept between the two calls, so settle() must follow the
 * couple() of the same step and get the same dt.
 */
#include "platform/vehicle/drivetrain/Powertrain.h"

#include "platform/vehicle/Quantities.h"
#include "platform/vehicle/drivetrain/TorqueConverter.h"

#include <cmath>

namespace vantor {
namespace {

constexpr int kBisections = 20;
constexpr float kSmallestRatio = 0.01f;

} // namespace

DriveCoupling Powertrain::couple(const ClutchSettings& clutch, float ratio, float engagement, float wheelSpeed,
                                 float dt) {
    // Leads to a torque gain of 0, so the function returns before it divides by a ratio near 0.
    if (std::abs(ratio) < kSmallestRatio) engagement = 0.0f;
    const float shaftSpeed = wheelSpeed * ratio;
    const float inertia = engine.settings().inertia;
    const auto gripAt = [&](float speed) {
        ClutchGrip grip = clutch.type == ClutchType::TorqueConverter
                              ? torqueConverterGrip(clutch, engine, speed, shaftSpeed)
                              : frictionDiscGrip(clutch, engine, speed);
        grip.driving *= engagement;
        grip.coasting *= engagement;
        return grip;
    };

    // Torque and grip both change steeply with the revs, so they are taken at the speed where the step will end.
    float low = 0.0f;
    float high = std::max({engine.speed(), shaftSpeed, 1.1f * engine.settings().maxRpm * kRadiansPerRpm});
    for (int i = 0; i < kBisections; ++i) {
        const float speed = 0.5f * (low + high);
        const ClutchGrip grip = gripAt(speed);
        const float load = speed > shaftSpeed ? grip.driving : -grip.coasting;
        // Too fast when reaching this speed takes more angular momentum than torque less load can
        // give in dt; the answer then lies lower.
        const bool tooFast = inertia * (speed - engine.speed()) > (engine.torqueAt(speed) - load) * dt;
        (tooFast ? high : low) = speed;
    }
    const ClutchGrip grip = gripAt(low);
    freeSpeed_ = engine.speed() + engine.torqueAt(low) * dt / inertia;
    // Friction stops an engine; it never turns it backwards.
    if (freeSpeed_ < 0.0f && shaftSpeed <= 0.0f) freeSpeed_ = 0.0f;

    torqueGain_ = engagement > 0.0f ? ratio * grip.multiplication : 0.0f;
    if (torqueGain_ == 0.0f) return {};
    // In reverse the negative ratio swaps the signs of the two limits, hence the min and max
    // below.
    const float driving = grip.driving * torqueGain_;
    const float coasting = -grip.coasting * torqueGain_;
    // With inertia 2, ratio 10 and multiplication 1 the wheels feel 2 * 10 * 10 = 200.
    return {.inertia = inertia * ratio * torqueGain_,
            .freeSpeed = freeSpeed_ / ratio,
            .minTorque = std::min(driving, coasting),
            .maxTorque = std::max(driving, coasting)};
}

void Powertrain::settle(float wheelTorque, float dt) {
    const float load = torqueGain_ == 0.0f ? 0.0f : wheelTorque / torqueGain_;
    engine.settle(freeSpeed_ - load * dt / engine.settings().inertia);
}

} // namespace vantor
