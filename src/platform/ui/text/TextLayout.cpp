/*
 * Cuts the decoded text into paragraphs at line feeds, then peels lines off each paragraph by
 * adding up the typeface's advances.
 */
#include "platform/ui/text/TextLayout.h"

#include "platform/files/Text.h"
#include "platform/ui/text/Typeface.h"

#include <algorithm>

namespace vantor {
namespace {

/// How many letters of the paragraph fit on its first line: at least one.
std::size_t lettersThatFit(std::u32string_view paragraph, const Typeface& typeface, float maxWidth) {
    float width = 0.0f;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        width += typeface.advance(paragraph[i]);
        // Without the minimum of one, a first letter wider than the limit would leave addParagraph
        // looping forever.
        if (width > maxWidth) return std::max<std::size_t>(i, 1);
    }
    return paragraph.size();
}

void addParagraph(TextLayout& layout, std::u32string_view paragraph, const Typeface& typeface, float maxWidth) {
    // The body runs before the test, so an empty paragraph still yields an empty line.
    do {
        std::size_t count = lettersThatFit(paragraph, typeface, maxWidth);
        std::size_t skipped = 0;
        if (count < paragraph.size()) {
            // The search includes the letter just past the fit. With "ab cd" and room for two
            // letters, the blank at 2 is found: the line is "ab" and "cd" remains. A blank at 0 is
            // refused, as it would leave an empty line.
            const std::size_t blank = paragraph.rfind(U' ', count);
            if (blank != std::u32string_view::npos && blank > 0) {
                count = blank;
                skipped = 1;
            } else {
                layout.splitsAWord = true;
            }
        }
        TextLayout::Line& line = layout.lines.emplace_back(std::u32string(paragraph.substr(0, count)));
        for (const char32_t letter : line.letters) line.width += typeface.advance(letter);
        layout.width = std::max(layout.width, line.width);
        paragraph.remove_prefix(count + skipped);
    } while (!paragraph.empty());
}

} // namespace

TextLayout layOutText(std::string_view utf8, const Typeface& typeface, float maxWidth) {
    const std::u32string letters = decodeUtf8(utf8);
    TextLayout layout;
    // With <=, "a\n" gives a second, empty line, and an empty text gives one.
    for (std::size_t start = 0; start <= letters.size();) {
        const std::size_t end = std::min(letters.find(U'\n', start), letters.size());
        addParagraph(layout, std::u32string_view(letters).substr(start, end - start), typeface, maxWidth);
        start = end + 1;
    }
    return layout;
}

} // namespace vantor
