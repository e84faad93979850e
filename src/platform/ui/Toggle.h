#pragma once

#include "platform/ui/PointerHandler.h"

#include <vector>

namespace vantor {

class Label;

/// A switch, drawn at the right end of its UiRect; a press anywhere in the rectangle flips it.
class Toggle : public Control {
public:
    static constexpr Vec2 kSwitchSize{46, 26};

    std::function<void(bool)> onChange;
    Ref<Label> label;

    bool isOn() const { return on_; }
    void setOn(bool on);
    /// Makes radio buttons of them: switching one on switches the others off, and a press never switches one off.
    static void makeExclusive(const std::vector<Ref<Toggle>>& toggles);

    void draw(UiPainter& painter, const Rect& rect) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    bool on_ = false;
    std::vector<Ref<Toggle>> group_;
};

} // namespace vantor
