#pragma once

#include "platform/render/Graphics.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/draw/GlyphAtlas.h"

namespace vantor {

struct RoundedRect {
    Rect rect;
    float radius = 0;

    static RoundedRect disc(Vec2 center, float radius) { return {{center - radius, center + radius}, radius}; }
};

struct Paint {
    Color color;
    std::optional<Color> bottomColor;
    TexturePtr texture;
    Rect uvArea{{0, 0}, {1, 1}};
};

/// Turns shapes and text, in a widget's own units, into the overlay's triangles. Curved edges fade over one pixel.
class UiPainter {
public:
    UiPainter(GlyphAtlas& atlas, std::vector<OverlayBatch>& batches) : atlas_(atlas), batches_(batches) {}

    void setFrame(const UiFrame& frame) { frame_ = frame; }

    void fill(const RoundedRect& shape, const Paint& paint);
    /// The share of the shape that lies clockwise from its top.
    void sector(const RoundedRect& shape, const Paint& paint, float share);
    /// Along the inside of the edge.
    void outline(const RoundedRect& shape, float width, Color color);
    void shadow(const RoundedRect& shape, float reach);
    /// `start` is the left end of the line, at half the height of its capitals.
    void text(std::u32string_view letters, Vec2 start, Font font, float size, Color color);
    void icon(const std::string& name, Vec2 center, float size, Color color);

private:
    using Points = std::vector<OverlayBatch::Point>;

    OverlayBatch& batchFor(const TexturePtr& texture);
    /// Returns the index of the first.
    static std::uint32_t add(OverlayBatch& batch, const Points& points);
    OverlayBatch::Point point(Vec2 local, const Rect& area, const Paint& paint, float alpha) const;
    /// The shape's edge, moved outwards by `grow`. All edges of one shape have the same number of points.
    Points edge(const RoundedRect& shape, float grow, const Paint& paint, float alpha) const;
    /// Joins two rings of `count` points each, already in the batch.
    static void band(OverlayBatch& batch, std::uint32_t inner, std::uint32_t outer, std::uint32_t count);
    static void fan(OverlayBatch& batch, std::uint32_t first, std::uint32_t count);
    void glyph(const GlyphAtlas::Glyph& glyph, Vec2 penPixels, Color color);
    float pixel() const { return 1 / frame_.canvasScale; }

    GlyphAtlas& atlas_;
    std::vector<OverlayBatch>& batches_;
    UiFrame frame_;
};

} // namespace vantor
