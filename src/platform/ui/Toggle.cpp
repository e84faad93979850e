/*
 * Keeps an on or off state and draws it as a switch, or as a radio button once group_ is filled.
 * Presses and code both go through setOn(), which does nothing if the state stays the same. In a
 * group it also switches the others off.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Theme.h"
#include "platform/ui/draw/UiPainter.h"

namespace vantor {

void Toggle::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    // The others get false, so they do not loop in turn, and their handlers run before this one's.
    for (const auto& other : group_)
        if (on && other && other.get() != this) other->setOn(false);
    if (onChange) onChange(on);
}

void Toggle::makeExclusive(const std::vector<Ref<Toggle>>& toggles) {
    for (const auto& toggle : toggles) toggle->group_ = toggles;
}

void Toggle::onPointerUp(const PointerEvent& event) {
    // In a group this is always true, so pressing the one that is on changes nothing.
    if (event.overTarget) setOn(!on_ || !group_.empty());
}

void Toggle::draw(UiPainter& painter, const Rect& rect) {
    constexpr float kRim = 3;
    const float radius = kSwitchSize.y / 2;
    const Vec2 right{rect.max.x - radius, rect.center().y};
    const Vec2 left = right - Vec2(kSwitchSize.x - kSwitchSize.y, 0);
    const Color track = (on_ ? Theme::kAccent : Theme::kTrack) * (hovered && interactable ? 1.15f : 1.0f);
    if (group_.empty()) {
        painter.fill({{left - radius, right + radius}, radius}, {track});
        painter.fill(RoundedRect::disc(on_ ? right : left, radius - kRim), {on_ ? Theme::kText : Theme::kMutedText});
        return;
    }
    painter.outline(RoundedRect::disc(right, radius), kRim, track);
    if (on_) painter.fill(RoundedRect::disc(right, radius - 2 * kRim), {track});
}

} // namespace vantor
