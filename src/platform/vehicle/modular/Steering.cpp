#include "platform/vehicle/modular/Steering.h"

#include "platform/vehicle/Quantities.h"

namespace vantor {
namespace {

constexpr float kWidestAngle = 70.0f;
constexpr float kAidSpeed = 7.0f;          // m/s at which a full aid halves the lock.
constexpr float kShortestWheelbase = 1.0f; // m; a nearer reference point was surely left unset.

} // namespace

float steeringShare(const SteeringAidSettings& aid, float speed) {
    if (aid.helpMode == SteeringHelpMode::Disabled) return 1.0f;
    const float pace = speed / kAidSpeed;
    return 1.0f / (1.0f + bounded(aid.helpRatio, 0.0f, 1.0f) * pace * pace);
}

float wheelSteerAngle(const SteeringSettings& settings, float steer, Vec3 place) {
    float angle = bounded(steer, -1.0f, 1.0f) * bounded(settings.maxSteerAngle, 0.0f, kWidestAngle);
    if (settings.ackermann && std::abs(place.z) >= kShortestWheelbase) {
        const float slope = std::tan(angle * kDegToRad);
        angle = std::atan2(slope, 1.0f - slope * place.x / place.z) * kRadToDeg;
    }
    const float toe = bounded(settings.toeAngle, -15.0f, 15.0f);
    return bounded(angle - sign(place.x) * toe, -kWidestAngle, kWidestAngle);
}

} // namespace vantor
