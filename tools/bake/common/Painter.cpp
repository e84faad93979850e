/*
 * Wraps a Cairo surface and its context: a colour or gradient is set first, and the shapes that
 * follow build a path and fill or stroke it, which also empties the path. The source, line width
 * and transform live in the context and carry over from call to call. Reading the result out
 * converts Cairo's premultiplied, top-down pixels to straight alpha with the rows reversed.
 */
#include "bake/common/Painter.h"

#include "bake/common/Bake.h"

namespace vantor::bake {

// The context is made from `surface_`, so that member must stay declared before `cairo_`.
Painter::Painter(int width, int height, Color background)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cairo_(cairo_create(surface_)) {
    setColor(background);
    cairo_paint(cairo_);
}

Painter::~Painter() {
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

int Painter::width() const { return cairo_image_surface_get_width(surface_); }

int Painter::height() const { return cairo_image_surface_get_height(surface_); }

void Painter::setColor(Color color) { cairo_set_source_rgba(cairo_, color.r, color.g, color.b, color.a); }

void Painter::setGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgba(gradient, 0, fromColor.r, fromColor.g, fromColor.b, fromColor.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, toColor.r, toColor.g, toColor.b, toColor.a);
    cairo_set_source(cairo_, gradient);
    // The context holds its own reference to the pattern; this drops only ours.
    cairo_pattern_destroy(gradient);
}

void Painter::rect(Vec2 corner, Vec2 size, float cornerRadius) {
    // The radius is held to half the shorter side, so a 64 by 5 bar asked for 4 gets 2.5 and the
    // corner arcs never overlap.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    if (radius <= 0) {
        cairo_rectangle(cairo_, corner.x, corner.y, size.x, size.y);
    } else {
        const Vec2 low = corner + radius;
        const Vec2 high = corner + size - radius;
        // Without a new sub-path, Cairo would draw a line from any current point to the first arc.
        // The four arcs run clockwise on screen, and Cairo joins them with the straight sides.
        cairo_new_sub_path(cairo_);
        cairo_arc(cairo_, high.x, low.y, radius, -kPi / 2, 0);
        cairo_arc(cairo_, high.x, high.y, radius, 0, kPi / 2);
        cairo_arc(cairo_, low.x, high.y, radius, kPi / 2, kPi);
        cairo_arc(cairo_, low.x, low.y, radius, kPi, 1.5f * kPi);
    }
    cairo_fill(cairo_);
}

void Painter::circle(Vec2 center, float radius) {
    cairo_new_sub_path(cairo_);
    cairo_arc(cairo_, center.x, center.y, radius, 0, 2 * kPi);
    cairo_fill(cairo_);
}

void Painter::polygon(std::initializer_list<Vec2> points) {
    cairo_new_path(cairo_);
    // With the path empty, the first `cairo_line_to` acts as a move, and the fill closes the
    // outline.
    for (Vec2 point : points) cairo_line_to(cairo_, point.x, point.y);
    cairo_fill(cairo_);
}

void Painter::line(Vec2 from, Vec2 to, float thickness) {
    cairo_set_line_width(cairo_, thickness);
    cairo_move_to(cairo_, from.x, from.y);
    cairo_line_to(cairo_, to.x, to.y);
    cairo_stroke(cairo_);
}

void Painter::text(const std::string& text, Vec2 at, TextStyle style) {
    constexpr float kCapitalHeight = 0.727f;
    cairo_save(cairo_);
    cairo_select_font_face(cairo_, style.family, style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_, style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo_, text.c_str(), &extents);
    cairo_translate(cairo_, at.x, at.y);
    // The squeeze comes after the translation, so it works about the anchor point. An advance of
    // 300 with a limit of 240 scales x by 0.8 and leaves the height alone.
    if (style.maxWidth > 0 && extents.x_advance > style.maxWidth)
        cairo_scale(cairo_, style.maxWidth / extents.x_advance, 1);
    cairo_new_path(cairo_);
    // The offset uses the unsqueezed advance because the scale already applies to it. The baseline
    // goes half a capital's height below the point: about 8.7 pixels at size 24.
    cairo_move_to(cairo_, -extents.x_advance * style.align, style.size * kCapitalHeight / 2);
    cairo_text_path(cairo_, text.c_str());
    cairo_fill(cairo_);
    cairo_restore(cairo_);
}

Picture Painter::picture() const {
    cairo_surface_flush(surface_);
    Picture result(width(), height());
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // Rows are stepped by Cairo's stride, which may be wider than the pixels need.
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < result.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < result.width; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            // Cairo's colours are multiplied by their alpha.
            const auto channel = [&](int shift) {
                // Dividing by alpha undoes the multiplication: a stored 64 at alpha 128 becomes
                // 127. Zero alpha gives 0 and avoids a division by zero.
                return std::uint8_t(alpha ? (row[x] >> shift & 255) * 255 / alpha : 0);
            };
            // Cairo's top row goes to the last row of the picture.
            result.at(x, result.height - 1 - y) = {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
        }
    }
    return result;
}

void Painter::save(const std::string& resource) const { savePng(resource, picture()); }

} // namespace vantor::bake
