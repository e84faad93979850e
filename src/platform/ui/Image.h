#pragma once

#include "platform/render/Material.h"
#include "platform/ui/Widget.h"

#include <optional>

namespace vantor {

/// Fills its UiRect with a colour or a picture.
class Image : public Widget {
public:
    TexturePtr texture; ///< None gives a plain colour.
    Color color;
    std::optional<Color> bottomColor; ///< Shades from `color` at the top to this.
    Rect uvArea{{0, 0}, {1, 1}};
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor;
    float shadow = 0; ///< How far a soft shadow reaches round it.
    bool preserveAspect = false;
    float radialFill = 1;   ///< The share that shows, clockwise from the top.
    bool takesInput = true; ///< Even at alpha 0, but not while disabled.

    void draw(UiPainter& painter, const Rect& rect) override;
    bool catchesPointer() const override { return takesInput; }
};

} // namespace vantor
