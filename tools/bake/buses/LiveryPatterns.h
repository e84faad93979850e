#pragma once

#include <array>
#include <string>

#include "bake/common/Painter.h"

namespace vantor::bake {

/// A side of the bus in metres, x from the tail to the nose and y up from the road.
struct LiverySide {
    Painter& painter;
    float length, height;
    float skirt, sill;
    std::array<Color, 3> colours;

    /// From 0 at the skirt to 1 at the windows.
    float y(float share) const { return skirt + (sill - skirt) * share; }
};

/// Paints over the base colour. Throws for an unknown name.
void paintLiveryPattern(const std::string& name, const LiverySide& side);

} // namespace vantor::bake
