#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Time.h"

namespace vantor {

/// The smoothed frame time of the two frame-rate displays.
struct FrameRate {
    float deltaTime = 0;

    void sample() { deltaTime += (Time::delta() - deltaTime) * 0.1f; }
    /// Saturates while a pause lets the frame time decay to nothing.
    int perSecond() const { return truncateToInt(1 / deltaTime); }
    int milliseconds() const { return truncateToInt(deltaTime * 1000); }
};

} // namespace vantor
