#pragma once

namespace vantor {

/// The options of tilt steering.
struct TiltResponse {
    float maxTilt = 0.0f;
    float deadZone = 0.0f;
    float gainPerSecond = 0.0f;
    float outputScale = 0.0f;
};

/// Steering for a device whose unit acceleration has the sideways part `tilt`. It does not build up over frames.
float tiltSteering(float tilt, const TiltResponse& response, float frameSeconds);

/// One frame of the on-screen arrows' easing. Its smoothing time is counted in frames.
float easedArrowSteering(float current, float target, float smoothingFrames, float frameSeconds);

/// One frame of keyboard steering toward `target` (-1, 0 or 1). The rates are per second.
float keyboardSteering(float current, float target, float turnRate, float centreRate, float frameSeconds);

/// Limits steering to full lock. Degenerate options give values that are no number: those count as straight ahead.
float limitSteering(float steering);

} // namespace vantor
