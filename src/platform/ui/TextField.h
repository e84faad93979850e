#pragma once

#include "platform/ui/PointerHandler.h"

namespace vantor {

class Label;

/// One line of text. A press gives it the keyboard; Return, Escape or a press elsewhere takes that away.
class TextField : public Control {
public:
    bool digitsOnly = false;
    std::size_t maxLetters = 200;
    std::function<void(const std::string&)> onChange;
    std::function<void(const std::string&)> onSubmit; ///< On Return.

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void focus();
    static void dropFocus();
    static Ref<TextField> focused();
    /// Takes this frame's typing.
    void readKeyboard();

    void draw(UiPainter& painter, const Rect& rect) override;
    void onPointerUp(const PointerEvent& event) override;
    bool clips() const override { return true; }

private:
    void onDisable() override;

    std::string text_;
    std::size_t caret_ = 0; ///< In letters.
};

} // namespace vantor
