#pragma once

#include "content/sounds/EngineClips.h"
#include "platform/math/Curve.h"

#include <functional>
#include <span>

namespace vantor {

/// Turns functions of the engine speed into the curves over an RPM ratio that engine sounds take.
struct RpmCurves {
    float rpmAtRatioOne;

    Curve of(const std::function<float(float rpm)>& value) const;
    /// Rises from `from` at one speed to `to` at another.
    Curve ramp(float lowRpm, float from, float highRpm, float to) const;
    /// Makes the clip fire at the engine's true rate.
    Curve pitchOf(const EngineClip& clip) const;
    /// One band's part in an equal-power crossfade from each band to the next, scaled by `loudness`.
    Curve shareOf(std::span<const EngineClip> bands, std::size_t index, const Curve& loudness) const;
};

} // namespace vantor
