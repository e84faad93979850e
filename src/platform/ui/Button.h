#pragma once

#include "platform/ui/PointerHandler.h"

namespace vantor {

class Label;

/// Fires when a press ends on it. It lights up the Image of its own object under the pointer.
class Button : public Control {
public:
    std::function<void()> onClick;
    bool repeats = false; ///< Fires on the press instead, and again and again while it is held.
    bool flat = false;    ///< It never lights up.
    Ref<Label> label;     ///< Either may be empty.
    Ref<Label> icon;

    void click();
    void draw(UiPainter& painter, const Rect& rect) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    Routine repeatWhilePressed();
    void onDisable() override { pressed_ = false; }

    bool pressed_ = false;
    RoutineHandle repeating_;
};

} // namespace vantor
