/*
 * Small drawing helpers on the cairo context that a Painter wraps. InRegion shifts and clips the
 * context, flood then fills only that clip, and the gradient helper sets the source that flood or
 * a later shape uses. Angles go through onDial and arc, which share one convention, so ticks and
 * arcs line up.
 */
#include "bake/buses/Artwork.h"

namespace vantor::bake {

InRegion::InRegion(Painter& painter, const AtlasRegion& region)
    : size(region.width, region.height), middle(size / 2.0f), cairo_(painter.cairo()) {
    // Pairs with the restore in the destructor, which also brings back the colour and line
    // settings from before.
    cairo_save(cairo_);
    cairo_translate(cairo_, region.x, region.y);
    cairo_rectangle(cairo_, 0, 0, size.x, size.y);
    cairo_clip(cairo_);
}

void flood(Painter& painter) { cairo_paint(painter.cairo()); }

void flood(Painter& painter, Color color) {
    painter.setColor(color);
    flood(painter);
}

void setRadialGradient(Painter& painter, Vec2 centre, float radius, Color inner, Color outer) {
    cairo_pattern_t* gradient = cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(painter.cairo(), gradient);
    // The context holds its own reference by now.
    cairo_pattern_destroy(gradient);
}

Vec2 onDial(Vec2 centre, float radius, float degrees) {
    return centre + radius * Vec2(std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad));
}

void arc(Painter& painter, Vec2 centre, float radius, float fromDegrees, float toDegrees, float thickness) {
    cairo_t* cairo = painter.cairo();
    cairo_new_path(cairo);
    cairo_set_line_width(cairo, thickness);
    // Cairo counts angles from the right, so 90 is taken off: 0 degrees becomes -90, straight up.
    cairo_arc(cairo, centre.x, centre.y, radius, (fromDegrees - 90) * kDegToRad, (toDegrees - 90) * kDegToRad);
    cairo_stroke(cairo);
}

} // namespace vantor::bake
