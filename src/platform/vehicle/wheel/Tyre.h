#pragma once

#include "platform/math/Math.h"

namespace vantor {

/// Grip against slip, where slip is the sliding speed over the rolling speed and grip is force over load.
struct FrictionCurve {
    float extremumSlip = 0.2f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.5f;
    float asymptoteValue = 0.75f;
    float stiffness = 1.0f; ///< Scales both values.
};

struct TyreSettings {
    FrictionCurve forward{0.12f, 0.85f, 0.6f, 0.68f};
    FrictionCurve sideways{0.18f, 0.75f, 0.7f, 0.62f};
    float rollingResistance = 0.008f; ///< Force over load.
};

/// How a tyre resists sliding in one direction during one step.
struct TyreGrip {
    float limit = 0.0f; ///< Force over load, at most.
    /// The sliding speed, in m/s, at which the force would equal the load. It is 0 at rest, where a tyre sticks.
    float give = 0.0f;
};

struct TyreResponse {
    TyreGrip forward;
    TyreGrip sideways;
};

/// `slip` is the sliding velocity in m/s (x sideways, y forward); `groundGrip` is 1 on dry asphalt.
TyreResponse tyreResponse(const TyreSettings& tyre, Vec2 slip, float rollingSpeed, float groundGrip);

} // namespace vantor
