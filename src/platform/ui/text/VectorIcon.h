#pragma once

#include "platform/ui/text/GlyphBitmap.h"

#include <string>

namespace vantor {

/// An icon of our own, drawn on a grid of 48 by 48 with y down, and rasterised at whatever size the screen needs.
/// Paths are absolute commands between blanks: `M x y`, `L x y`, `H x`, `V y`, `Q cx cy x y`, `C ax ay bx by x y`, `Z`,
/// and `O x y radius` for a circle.
struct VectorIcon {
    static constexpr float kGridSize = 48.0f;

    std::string stroke; ///< Drawn with a round pen.
    std::string fill;
    float penWidth = 3.2f;

    GlyphBitmap rasterise(int pixels) const;
};

} // namespace vantor
