#pragma once

#include "platform/ui/PointerHandler.h"

namespace vantor {

/// Clips its content to its own rectangle, and scrolls it by dragging or by the wheel.
class ScrollList : public Control {
public:
    static constexpr float kBarRoom = 10; ///< Keep the content this far from the right edge.

    Ref<Object> content; ///< A child that hangs from the top edge.

    float offset() const { return offset_; } ///< From the top, in canvas units.
    void setOffset(float offset) { offset_ = offset; }
    void scrollToEnd() { offset_ = 1e9f; }
    void scrollIntoView(const Object& item);
    /// Limits the offset to the content's height and moves the content. The layout pass calls it.
    void settle(float viewHeight);

    void draw(UiPainter& painter, const Rect& rect) override;
    void onPointerDrag(const PointerEvent& event) override;
    bool keepsDrags() const override { return true; }
    bool clips() const override { return true; }

private:
    float offset_ = 0;
    float overflow_ = 0;
};

} // namespace vantor
