#pragma once

#include "platform/ui/Canvas.h"

namespace vantor {

/// An object of a canvas as it lies on the screen.
struct UiFrame {
    Rect rect; ///< In the object's own units.
    Vec2 origin;
    Vec2 xAxis{1, 0}; ///< One unit, in pixels.
    Vec2 yAxis{0, 1};
    float canvasScale = 1;
    float opacity = 1;
    std::optional<Rect> clip;

    static UiFrame of(const Canvas& canvas);
    /// From the anchors alone: without opacity and clip.
    static UiFrame of(const Object& object);
    /// An object without a UiRect shares its parent's frame.
    UiFrame child(const Object& object) const;

    Vec2 toScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    Vec2 toLocal(Vec2 pixels) const;
    Rect screenRect() const;
    bool contains(Vec2 pixels) const { return (!clip || clip->contains(pixels)) && rect.contains(toLocal(pixels)); }
    /// Narrows the clip to this frame's own rectangle.
    void clipToRect();
};

} // namespace vantor
