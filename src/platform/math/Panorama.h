#pragma once

#include "platform/math/Math.h"

/// The layout of a sky's picture. u goes round the compass from +z towards +x. v starts just below the horizon,
/// and gives most of its rows to the low sky, which is what a driver sees.
namespace vantor::Panorama {

inline constexpr float kLowest = -0.1f; ///< The sine of the elevation at v = 0.
inline constexpr float kSqueeze = 0.7f;
inline constexpr float kStretch = (1 + kSqueeze) / (1 - kLowest);

inline float rowOf(float height) {
    height = std::max(height, kLowest);
    return (height - kLowest) / (height + kSqueeze) * kStretch;
}

inline Vec3 directionAt(Vec2 uv) {
    const float share = uv.y / kStretch;
    const float height = std::min((kSqueeze * share + kLowest) / (1 - share), 1.0f);
    const float level = std::sqrt(1 - height * height);
    return {level * std::sin(2 * kPi * uv.x), height, level * std::cos(2 * kPi * uv.x)};
}

} // namespace vantor::Panorama
