#pragma once

#include "platform/files/Picture.h"
#include "platform/math/Math.h"

#include <cairo.h>
#include <initializer_list>

namespace vantor::bake {

struct TextStyle {
    float size = 24;
    bool bold = true;
    bool italic = false;
    float align = 0.5f; ///< 0 starts at the point, 1 ends at it.
    float maxWidth = 0; ///< Above 0, longer text is squeezed to fit.
    const char* family = "Inter";
};

/// A Cairo canvas in pixels, origin at the top left, with short forms for the common shapes.
class Painter {
public:
    Painter(int width, int height, Color background = Color::clear());
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cairo() const { return cairo_; }
    int width() const;
    int height() const;

    void setColor(Color color);
    void setGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
    /// The shapes use the colour or gradient last set.
    void rect(Vec2 corner, Vec2 size, float cornerRadius = 0);
    void circle(Vec2 center, float radius);
    void polygon(std::initializer_list<Vec2> points);
    void line(Vec2 from, Vec2 to, float thickness);
    /// `at.y` is the middle of the capitals.
    void text(const std::string& text, Vec2 at, TextStyle style = {});

    Picture picture() const;
    void save(const std::string& resource) const;

private:
    cairo_surface_t* surface_;
    cairo_t* cairo_;
};

} // namespace vantor::bake
