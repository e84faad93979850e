#pragma once

#include "platform/math/Math.h"

#include <compare>
#include <string>

namespace vantor {

constexpr float kTileSize = 3000;

/// A square of the map. Its root lies in its middle, and tile (0, 0) is centred on the map's origin.
struct TileCoord {
    int x = 0;
    int y = 0;

    auto operator<=>(const TileCoord&) const = default;

    static TileCoord holding(Vec3 point) {
        return {static_cast<int>(glm::floor(point.x / kTileSize + 0.5f)),
                static_cast<int>(glm::floor(point.z / kTileSize + 0.5f))};
    }
    Vec3 centre() const { return {x * kTileSize, 0, y * kTileSize}; }
    bool holds(Vec3 point) const { return holding(point) == *this; }
    std::string name() const { return std::to_string(x) + "x" + std::to_string(y); }
};

} // namespace vantor
