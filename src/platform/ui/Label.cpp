/*
 * Fits text to a box and paints it line by line. layOut settles the size and line breaks and
 * remembers what they were made from; measure scales the result to units. draw measures first, so
 * the layout it paints belongs to the rectangle at hand. Icons skip the layout and count as a
 * square of the font size.
 */
#include "platform/ui/Label.h"

#include "platform/ui/draw/UiPainter.h"
#include "platform/ui/text/Fonts.h"

namespace vantor {
namespace {

constexpr float kSmallestSize = 9;
constexpr float kEndless = 1e6f;

float share(Align align) { return float(align) / float(Align::End); }

} // namespace

void Label::layOut(Vec2 box) {
    if (fitsHeight) box.y = kEndless;
    // draw comes through here each time, so an unchanged text, font, size and box keep the last
    // layout.
    if (laidOut_.text == text && laidOut_.font == font && laidOut_.size == fontSize && laidOut_.box == box) return;
    laidOut_ = {text, font, fontSize, box};
    for (fittedSize_ = fontSize;; fittedSize_ -= 1) {
        // Layouts are measured in multiples of the font size: a box 200 wide at size 20 wraps at
        // 10.
        layout_ = layOutText(text, Fonts::typeface(font), wrap ? box.x / fittedSize_ : kEndless);
        const bool oneLineFits = layout_.lines.size() == 1 && fittedSize_ <= box.y;
        const bool fits =
            layout_.width * fittedSize_ <= box.x && (oneLineFits || layout_.height() * fittedSize_ <= box.y);
        // Without shrinkToFit the first try stands. Otherwise the size drops by 1 until the text
        // fits with no word split, or reaches 9 or less, where it is taken even if it overflows.
        // With fitsHeight a split word is accepted.
        if (!shrinkToFit || fittedSize_ <= kSmallestSize || (fits && (fitsHeight || !layout_.splitsAWord))) return;
    }
}

Vec2 Label::measure(Vec2 box) {
    if (font == Font::Icons) return Vec2(fontSize);
    layOut(box);
    return Vec2(layout_.width, layout_.height()) * fittedSize_;
}

void Label::draw(UiPainter& painter, const Rect& rect) {
    if (text.empty()) return;
    const Vec2 extent = measure(rect.size());
    // y runs upwards, so the top edge moves down by a share of the spare height: 40 to spare at
    // 0.5 lowers it by 20.
    const float top = rect.max.y - (rect.size().y - extent.y) * share(vertical);
    const auto left = [&](float width) { return rect.min.x + (rect.size().x - width) * share(horizontal); };
    if (font == Font::Icons)
        return painter.icon(text, {left(fontSize) + fontSize / 2, top - fontSize / 2}, fontSize, color);

    const float pitch = TextLayout::kLineHeight * fittedSize_;
    float middle = top - pitch / 2;
    for (const auto& line : layout_.lines) {
        const Vec2 start{left(line.width * fittedSize_), middle};
        // Drawn before the letters so that it lies under them, and with their alpha so that both
        // fade together.
        if (shadowed)
            painter.text(line.letters, start + Vec2(1, -1), font, fittedSize_, Color::black().withAlpha(color.a));
        painter.text(line.letters, start, font, fittedSize_, color);
        middle -= pitch;
    }
}

} // namespace vantor
