#pragma once

#include <cstdint>
#include <vector>

namespace vantor {

/// The coverage of one letter or icon at one size, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< From the pen to the left edge, in pixels.
    int top = 0;  ///< From the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;
};

} // namespace vantor
