/*
 * Turns pointer events into clicks and tints the button's face while it is hovered or pressed. The
 * state they share is pressed_: the pointer handlers set it, draw picks the tint by it, and the
 * repeat routine runs for as long as it holds.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/draw/UiPainter.h"

namespace vantor {
namespace {

constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatPeriod = 0.06f;
constexpr Color kHoverGlow = Color::white().withAlpha(0.12f);
constexpr Color kPressShade = Color::black().withAlpha(0.28f);

} // namespace

void Button::click() {
    // A copy, since the action may replace itself.
    if (const auto action = onClick) action();
}

void Button::draw(UiPainter& painter, const Rect& rect) {
    if (flat || !interactable || !(hovered || pressed_)) return;
    const auto face = object().get<Image>();
    painter.fill({rect, face ? face->cornerRadius : 0}, {pressed_ ? kPressShade : kHoverGlow});
}

void Button::onPointerDown(const PointerEvent&) {
    pressed_ = true;
    if (!repeats) return;
    // A routine from an earlier press may still be waiting; it would find pressed_ true again and
    // fire alongside the new one.
    repeating_.stop();
    repeating_ = startRoutine(repeatWhilePressed());
}

// Sliding off ends a repeat when its wait is over; sliding back after that does not restart it.
void Button::onPointerDrag(const PointerEvent& event) { pressed_ = event.overTarget; }

void Button::onPointerUp(const PointerEvent& event) {
    pressed_ = false;
    if (event.overTarget && !repeats) click();
}

Routine Button::repeatWhilePressed() {
    // The first click comes at once, the next after 0.4 s, then one every 0.06 s, in real time
    // whatever the time scale.
    for (float wait = kRepeatDelay; pressed_; wait = kRepeatPeriod) {
        click();
        co_await realSeconds(wait);
    }
}

} // namespace vantor
