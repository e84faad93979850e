/*
 * Works out where an object's rectangle lies on the screen. of() climbs to the nearest canvas and
 * applies child() on the way back down, so each frame builds on its parent's. Positions are
 * relative to the pivot, which origin holds in pixels.
 */
#include "platform/ui/UiFrame.h"

namespace vantor {

UiFrame UiFrame::of(const Canvas& canvas) {
    const float scale = canvas.scale();
    return {.rect = canvas.area(), .xAxis = {scale, 0}, .yAxis = {0, scale}, .canvasScale = scale};
}

UiFrame UiFrame::of(const Object& object) {
    if (const auto canvas = object.get<Canvas>()) return of(*canvas);
    return (object.parent() ? of(*object.parent()) : UiFrame()).child(object);
}

UiFrame UiFrame::child(const Object& object) const {
    UiFrame frame = *this;
    const auto place = object.get<UiRect>();
    if (!place) return frame;
    frame.rect = place->rectIn(rect.size());
    frame.origin = toScreen(place->pivotIn(rect));
    const Vec3 x = object.localRotation() * kRight * object.localScale().x;
    const Vec3 y = object.localRotation() * kUp * object.localScale().y;
    frame.xAxis = xAxis * x.x + yAxis * x.y;
    frame.yAxis = xAxis * y.x + yAxis * y.y;
    return frame;
}

Vec2 UiFrame::toLocal(Vec2 pixels) const { return inverse(glm::mat2(xAxis, yAxis)) * (pixels - origin); }

Rect UiFrame::screenRect() const {
    const Vec2 middle = toScreen(rect.center());
    // Half the size of the upright box around a turned rectangle: 100 by 20 turned a quarter at
    // scale 1 reaches 10 across and 50 up.
    const Vec2 reach = (glm::abs(xAxis) * rect.size().x + glm::abs(yAxis) * rect.size().y) / 2.0f;
    return {middle - reach, middle + reach};
}

void UiFrame::clipToRect() {
    const Rect own = screenRect();
    const Rect outer = clip.value_or(own);
    const Vec2 low = glm::max(own.min, outer.min);
    // If the two do not meet, the clip becomes empty instead of turning inside out.
    clip = Rect{low, glm::max(low, glm::min(own.max, outer.max))};
}

} // namespace vantor
