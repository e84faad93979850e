#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class Typeface;

/// A text broken into lines. Widths are in ems.
struct TextLayout {
    struct Line {
        std::u32string letters;
        float width = 0.0f;
    };

    static constexpr float kLineHeight = 1.25f; ///< Ems from one baseline to the next.

    std::vector<Line> lines;
    float width = 0.0f;
    bool splitsAWord = false;

    float height() const { return kLineHeight * static_cast<float>(lines.size()); }
};

/// Breaks at line feeds, and at blanks where a line would pass `maxWidth` ems. A longer word is split.
TextLayout layOutText(std::string_view utf8, const Typeface& typeface, float maxWidth);

} // namespace vantor
