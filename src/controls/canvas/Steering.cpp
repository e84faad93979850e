/*
 * Works out steering from tilt, on-screen arrows or keys. The functions keep no state: where the
 * last angle matters, the caller passes it in and stores the result.
 */
#include "controls/canvas/Steering.h"

#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace vantor {

float tiltSteering(float tilt, const TiltResponse& response, float frameSeconds) {
    const float limit = std::max(response.maxTilt, 0.0f);
    const float limited = std::clamp(tilt, -limit, limit);
    const float pastDeadZone = std::clamp(std::abs(limited) - response.deadZone, 0.0f, limit);
    // With a limit of 0.5 and a dead zone of 0.1, a tilt of 0.3 gives 0.2 / 0.4 = 0.5, which cubed
    // is 0.125. If both are equal this is 0 / 0, which limitSteering turns into 0.
    const float share = pastDeadZone / (limit - response.deadZone);
    const float eased =
        lerp(0.0f, sign(limited) * limit * share * share * share, response.gainPerSecond * frameSeconds);
    return limitSteering(response.outputScale * eased / limit);
}

float easedArrowSteering(float current, float target, float smoothingFrames, float frameSeconds) {
    constexpr float kShortestSmoothing = 0.0001f;
    // A critically damped spring that starts each frame at rest; the polynomial stands in for exp(-q).
    const float q = 2.0f * frameSeconds / std::max(smoothingFrames * frameSeconds, kShortestSmoothing);
    const float decay = 1.0f / (1.0f + q + 0.48f * q * q + 0.235f * q * q * q);
    return target + (current - target) * (1.0f + q) * decay;
}

float keyboardSteering(float current, float target, float turnRate, float centreRate, float frameSeconds) {
    float rate = turnRate;
    // With rates of 2 and 3, going from 0.5 toward -1 runs at 5 per second until past the centre,
    // then at 2.
    if (target == 0.0f)
        rate = centreRate;
    else if (sign(current) != sign(target))
        rate = turnRate + centreRate;
    return moveTowards(current, target, rate * frameSeconds);
}

float limitSteering(float steering) { return std::isfinite(steering) ? std::clamp(steering, -1.0f, 1.0f) : 0.0f; }

} // namespace vantor
