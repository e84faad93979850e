#pragma once

#include "content/maps/scenery/Scenery.h"

#include <optional>

namespace vantor {

/// A point of a cross-section. Listed from left to right, a profile faces up; rising, it faces left.
struct ProfilePoint {
    float x;
    float y;
    Color color;
};

struct SweepStyle {
    Layer layer;
    std::optional<Scenery::Solid> solid;
    std::optional<Rect> picture; ///< Shown once on each step, in place of a repeating texture.
};

/// Metres that one repeat of a layer's texture covers.
float repeatOf(Layer layer);

/// Draws a profile along the steps of a path that lie in the tile.
void sweep(Scenery& scenery, const Path& path, const std::vector<ProfilePoint>& profile, const SweepStyle& style);

/// Splits a path into the runs of steps whose middles pass a test of their station.
std::vector<Path> runsOf(const Path& path, const std::function<bool(float station)>& test);

/// Calls `place(spot, station)` at even steps of about `spacing` along the part of a path that lies in the tile.
void alongPath(const Scenery& scenery, const Path& path, float spacing,
               const std::function<void(Spot, float station)>& place);

} // namespace vantor
