/*
 * Paints a widget's rectangle from back to front: shadow, then face, then border, each over the
 * one before. All use one rounded shape, which first shrinks to the picture's proportions if those
 * are to be kept.
 */
#include "platform/ui/Image.h"

#include "platform/render/Texture.h"
#include "platform/ui/draw/UiPainter.h"

namespace vantor {
namespace {

Rect fitted(const Rect& rect, Vec2 pictureSize) {
    const Vec2 fit = rect.size() / glm::max(pictureSize, 1.0f);
    const Vec2 half = pictureSize * std::min(fit.x, fit.y) / 2.0f;
    return {rect.center() - half, rect.center() + half};
}

} // namespace

void Image::draw(UiPainter& painter, const Rect& rect) {
    RoundedRect shape{rect, cornerRadius};
    // Only the uvArea part of the texture shows, so its proportions count: the left half of a 200
    // x 100 texture is fitted as 100 x 100.
    if (texture && preserveAspect) shape.rect = fitted(rect, Vec2(texture->width(), texture->height()) * uvArea.size());
    if (shadow > 0) painter.shadow(shape, shadow);
    const Paint paint{color, bottomColor, texture, uvArea};
    if (radialFill < 1)
        painter.sector(shape, paint, radialFill);
    else
        painter.fill(shape, paint);
    if (borderWidth > 0) painter.outline(shape, borderWidth, borderColor);
}

} // namespace vantor
