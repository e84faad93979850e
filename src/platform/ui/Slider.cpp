/*
 * Maps a pointer position to a value and a value back to a knob. Both ways use travel(), so the
 * knob's centre follows the pointer. Presses and drags go through setValue(), which limits the
 * value, updates the label and then reports a change.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Label.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/draw/UiPainter.h"

namespace vantor {
namespace {

constexpr float kKnobRadius = 11;
constexpr float kTrackRadius = 3;

} // namespace

void Slider::setValue(float wanted) {
    // Rounding comes before the clamp, so a limit that is not whole can be the result: with a
    // maximum of 2.5, 2.7 rounds to 3 and ends at 2.5.
    const float next = clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, maxValue);
    const bool differs = next != value();
    value_ = next;
    showValue();
    if (differs && onChange) onChange(next);
}

void Slider::showValue() {
    if (describe && valueLabel) valueLabel->text = describe(value());
}

Rect Slider::travel(const Rect& rect) const {
    const Vec2 along = vertical ? Vec2(0, 1) : Vec2(1, 0);
    // A slider 200 wide lets the knob's centre go 89 either way from the middle; across the track
    // the rectangle has no thickness.
    const Vec2 half = along * (rect.size() / 2.0f - kKnobRadius);
    return {rect.center() - half, rect.center() + half};
}

void Slider::onPointerDown(const PointerEvent& event) {
    held_ = true;
    if (onPress) onPress();
    onPointerDrag(event);
}

void Slider::onPointerDrag(const PointerEvent& event) {
    const UiFrame frame = UiFrame::of(object());
    const Rect ends = travel(frame.rect);
    const int axis = vertical ? 1 : 0;
    setValue(
        lerp(minValue, maxValue, inverseLerp(ends.min[axis], ends.max[axis], frame.toLocal(event.position)[axis])));
}

void Slider::letGo() {
    // Clearing held_ first makes each press end once, even if the handler leads back here through
    // onDisable().
    if (std::exchange(held_, false) && onRelease) onRelease();
}

void Slider::draw(UiPainter& painter, const Rect& rect) {
    const Rect ends = travel(rect);
    const Vec2 knob = lerp(ends.min, ends.max, inverseLerp(minValue, maxValue, value()));
    painter.fill({{ends.min - kTrackRadius, ends.max + kTrackRadius}, kTrackRadius}, {Theme::kTrack});
    painter.fill({{ends.min - kTrackRadius, knob + kTrackRadius}, kTrackRadius}, {color});
    if (interactable && (hovered || held_))
        painter.fill(RoundedRect::disc(knob, kKnobRadius * 1.5f), {color.withAlpha(0.25f)});
    painter.fill(RoundedRect::disc(knob, kKnobRadius), {Theme::kText});
}

} // namespace vantor
