/*
 * Scrolls a content object by one offset and draws a bar to show it. Drags and scrollIntoView()
 * change the offset, while settle() measures the overflow, limits the offset to it and moves the
 * content. A drag therefore shows only after the next settle().
 */
#include "platform/ui/ScrollList.h"

#include "platform/ui/Theme.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/draw/UiPainter.h"

namespace vantor {

void ScrollList::settle(float viewHeight) {
    const auto place = content ? content->get<UiRect>() : nullptr;
    if (!place) return;
    overflow_ = std::max(place->size.y - viewHeight, 0.0f);
    offset_ = clamp(offset_, 0, overflow_);
    place->position.y = offset_;
}

void ScrollList::scrollIntoView(const Object& item) {
    const UiFrame frame = UiFrame::of(object());
    const Rect view = frame.screenRect();
    const Rect wanted = UiFrame::of(item).screenRect();
    // Y runs upwards, so a larger offset lifts the content. The first term raises an item that
    // hangs below the view, the second lowers one that sticks out above.
    const float pixels = std::max(view.min.y - wanted.min.y, 0.0f) - std::max(wanted.max.y - view.max.y, 0.0f);
    offset_ += pixels / frame.canvasScale;
    settle(frame.rect.size().y);
}

void ScrollList::onPointerDrag(const PointerEvent& event) {
    offset_ = clamp(offset_ + event.delta.y / UiFrame::of(object()).canvasScale, 0, overflow_);
}

void ScrollList::draw(UiPainter& painter, const Rect& rect) {
    constexpr float kBarWidth = 4;
    constexpr float kShortestBar = 24;
    if (overflow_ <= 0) return;
    const float height = rect.size().y;
    // A view of 300 with an overflow of 200 gets a bar of 180.
    const float length = std::max(height * height / (height + overflow_), kShortestBar);
    const Vec2 topRight = rect.max - Vec2(0, (height - length) * offset_ / overflow_);
    painter.fill({{topRight - Vec2(kBarWidth, length), topRight}, kBarWidth / 2}, {Theme::kMutedText.withAlpha(0.6f)});
}

} // namespace vantor
