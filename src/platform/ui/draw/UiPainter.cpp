/*
 * Turns shapes, letters and icons, given in the units of the current frame, into triangles in
 * screen pixels. Shapes are built from rings of points: fan fills a ring, band joins two, and a
 * ring of alpha 0 gives a soft edge. Everything is appended to the last batch while texture and
 * clip stay the same, so plain shapes and text share the atlas texture and one draw.
 */
#include "platform/ui/draw/UiPainter.h"

#include "platform/ui/text/Fonts.h"

namespace vantor {
namespace {

constexpr float kLargestPhasedSize = 26; ///< Pixels; larger letters look even on whole pixels.
constexpr Color kShadowColor = Color::black().withAlpha(0.3f);

bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

// At most half the shorter side: a 40 by 20 shape with radius 50 gets 10, which makes it a pill.
float cornerRadius(const RoundedRect& shape) {
    return std::min({shape.radius, shape.rect.size().x / 2, shape.rect.size().y / 2});
}

/// How far the shape's edge lies from its centre in a direction.
float reachOf(const RoundedRect& shape, Vec2 direction) {
    const Vec2 half = shape.rect.size() / 2.0f;
    // Fully rounded shapes are taken as an ellipse, others as a plain rectangle with square
    // corners. With half size (30, 10) and direction (0.6, 0.8), the sides are 50 and 12.5 away,
    // so the nearer 12.5 counts. The small minimum avoids a division by zero along an axis.
    if (cornerRadius(shape) >= std::min(half.x, half.y)) return 1 / length(direction / half);
    const Vec2 steps = half / glm::max(glm::abs(direction), 1e-6f);
    return std::min(steps.x, steps.y);
}

} // namespace

// Compares with the last batch only, since joining an earlier one would change what covers what.
// The reference is good until the next batch is added.
OverlayBatch& UiPainter::batchFor(const TexturePtr& texture) {
    const TexturePtr& used = texture ? texture : atlas_.texture();
    if (batches_.empty() || batches_.back().texture != used || !sameClip(batches_.back().clip, frame_.clip))
        batches_.push_back({used, frame_.clip, {}, {}});
    return batches_.back();
}

std::uint32_t UiPainter::add(OverlayBatch& batch, const Points& points) {
    const auto first = std::uint32_t(batch.points.size());
    batch.points.insert(batch.points.end(), points.begin(), points.end());
    return first;
}

OverlayBatch::Point UiPainter::point(Vec2 local, const Rect& area, const Paint& paint, float alpha) const {
    const Vec2 share = (local - area.min) / glm::max(area.size(), 1e-6f);
    const Color color = paint.bottomColor ? lerp(*paint.bottomColor, paint.color, share.y) : paint.color;
    // Clamped because the points of a soft edge lie just outside the area.
    const Vec2 uv =
        paint.texture ? paint.uvArea.min + glm::clamp(share, 0.0f, 1.0f) * paint.uvArea.size() : atlas_.solidUv();
    return {frame_.toScreen(local), uv, Color32::from(color.withAlpha(color.a * alpha * frame_.opacity))};
}

// The number of points depends on the shape and the scale but not on `grow`, so rings of one shape
// can be joined point by point. A radius of 16 pixels gives int(4 * 0.9) + 1 = 4 steps, hence 20
// points; square corners give 4.
UiPainter::Points UiPainter::edge(const RoundedRect& shape, float grow, const Paint& paint, float alpha) const {
    const float radius = cornerRadius(shape);
    const int steps = radius > 0 ? int(std::sqrt(radius * frame_.canvasScale) * 0.9f) + 1 : 0;
    const float grownRadius = radius > 0 ? std::max(radius + grow, 0.0f) : 0;
    const Vec2 toCorner = shape.rect.size() / 2.0f + grow - grownRadius;

    Points points;
    points.reserve(4 * (steps + 1));
    Vec2 side{1, 1};
    Vec2 direction{1, 0};
    const float turn = steps > 0 ? kPi / 2 / float(steps) : 0;
    const glm::mat2 stepRound(std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn));
    for (int corner = 0; corner < 4; ++corner, side = {-side.y, side.x}) {
        for (int step = 0; step <= steps; ++step) {
            // The direction carries on over the corners: the first point of a corner keeps the
            // direction in which the last corner ended, and just `side` changes.
            if (step > 0) direction = stepRound * direction;
            points.push_back(
                point(shape.rect.center() + side * toCorner + direction * grownRadius, shape.rect, paint, alpha));
        }
    }
    return points;
}

// Both rings need `count` points in the same order. `last` starts at the final point, which closes
// the ring.
void UiPainter::band(OverlayBatch& batch, std::uint32_t inner, std::uint32_t outer, std::uint32_t count) {
    for (std::uint32_t i = 0, last = count - 1; i < count; last = i++)
        batch.indices.insert(batch.indices.end(),
                             {inner + last, outer + last, outer + i, inner + last, outer + i, inner + i});
}

// Needs an outline that can be seen whole from its first point: a convex ring, or the centre of a
// sector.
void UiPainter::fan(OverlayBatch& batch, std::uint32_t first, std::uint32_t count) {
    for (std::uint32_t i = 2; i < count; ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

void UiPainter::fill(const RoundedRect& shape, const Paint& paint) {
    if (paint.color.a <= 0 && !paint.bottomColor) return;
    // The edge fades over one pixel, from half a pixel inside to half a pixel outside. Shapes
    // without a radius stay sharp.
    const float fringe = shape.radius > 0 ? pixel() / 2 : 0;
    OverlayBatch& batch = batchFor(paint.texture);
    const Points solid = edge(shape, -fringe, paint, 1);
    const std::uint32_t inner = add(batch, solid);
    fan(batch, inner, std::uint32_t(solid.size()));
    if (fringe > 0) band(batch, inner, add(batch, edge(shape, fringe, paint, 0)), std::uint32_t(solid.size()));
}

void UiPainter::sector(const RoundedRect& shape, const Paint& paint, float share) {
    constexpr int kSlices = 64;
    const auto rim = [&](int slice) {
        // Runs clockwise from the top. A share of 0.3 covers 19.2 slices: slices 0 to 19 are added
        // in the loop, and the closing point, slice 20, is cut back to exactly 0.3. A share of 0
        // leaves just the centre, and nothing is drawn.
        const float angle = 2 * kPi * std::min(float(slice) / kSlices, share);
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        return point(shape.rect.center() + direction * reachOf(shape, direction), shape.rect, paint, 1);
    };
    Points points{point(shape.rect.center(), shape.rect, paint, 1)};
    for (int slice = 0; float(slice) < share * kSlices; ++slice) points.push_back(rim(slice));
    if (points.size() < 2) return;
    points.push_back(rim(int(points.size()) - 1));
    OverlayBatch& batch = batchFor(paint.texture);
    fan(batch, add(batch, points), std::uint32_t(points.size()));
}

void UiPainter::outline(const RoundedRect& shape, float width, Color color) {
    const float fringe = pixel() / 2;
    // The line lies inside the shape. At one unit per pixel, width 3 gives rings at 0.5, -0.5,
    // -2.5 and -3.5 with alpha 0, 1, 1 and 0. A line of a pixel or less has no solid part, so both
    // fades share one ring.
    const float solidWidth = std::max(width - pixel(), 0.0f);
    OverlayBatch& batch = batchFor({});
    const Points outerPoints = edge(shape, -fringe, {color}, 1);
    const auto count = std::uint32_t(outerPoints.size());
    const std::uint32_t outer = add(batch, outerPoints);
    const std::uint32_t inner = solidWidth > 0 ? add(batch, edge(shape, -fringe - solidWidth, {color}, 1)) : outer;
    band(batch, outer, add(batch, edge(shape, fringe, {color}, 0)), count);
    if (solidWidth > 0) band(batch, inner, outer, count);
    band(batch, add(batch, edge(shape, -solidWidth - 3 * fringe, {color}, 0)), inner, count);
}

void UiPainter::shadow(const RoundedRect& shape, float reach) {
    // Two bands, since a straight fade shows its outer edge.
    OverlayBatch& batch = batchFor({});
    // Starts at the shape's edge and leaves the inside empty. With a reach of 12, the alpha share
    // falls to 0.35 at 4 units and to 0 at 12.
    const Points base = edge(shape, 0, {kShadowColor}, 1);
    const auto count = std::uint32_t(base.size());
    const std::uint32_t inner = add(batch, base);
    const std::uint32_t middle = add(batch, edge(shape, reach / 3, {kShadowColor}, 0.35f));
    band(batch, inner, middle, count);
    band(batch, middle, add(batch, edge(shape, reach, {kShadowColor}, 0)), count);
}

void UiPainter::glyph(const GlyphAtlas::Glyph& glyph, Vec2 penPixels, Color color) {
    // Blanks have no width, nor do glyphs that did not fit into the atlas.
    if (glyph.box.size().x <= 0) return;
    const Color32 tint = Color32::from(color.withAlpha(color.a * frame_.opacity));
    const auto corner = [&](Vec2 share) {
        const Vec2 offset = glm::mix(glyph.box.min, glyph.box.max, share) * pixel();
        return OverlayBatch::Point{penPixels + frame_.xAxis * offset.x + frame_.yAxis * offset.y,
                                   glm::mix(glyph.uv.min, glyph.uv.max, share), tint};
    };
    OverlayBatch& batch = batchFor({});
    const std::uint32_t first = add(batch, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiPainter::text(std::u32string_view letters, Vec2 start, Font font, float size, Color color) {
    const Typeface& typeface = Fonts::typeface(font);
    const float pixels = size * frame_.canvasScale;
    const float phases = pixels <= kLargestPhasedSize ? GlyphAtlas::kPhases : 1;
    // `start` is at the middle of the capitals' height, so the pen drops by half of it to the
    // baseline.
    Vec2 pen = start - Vec2(0, typeface.capitalHeight() * size / 2);
    // A line wholly above or below the clip is skipped before its letters take up room in the
    // atlas.
    if (frame_.clip &&
        std::abs(frame_.toScreen(start).y - frame_.clip->center().y) > frame_.clip->size().y / 2 + pixels)
        return;
    for (const char32_t letter : letters) {
        const Vec2 at = frame_.toScreen(pen);
        // Snaps to thirds of a pixel for small letters: 10.4 becomes 10.33, drawn at pixel 10 with
        // phase 1, and 10.9 becomes 11 with phase 0. The pen itself moves on unrounded, so the
        // errors do not add up.
        const float x = std::round(at.x * phases) / phases;
        const int phase = int(std::round((x - std::floor(x)) * phases));
        glyph(atlas_.letter(font, letter, pixels, phase), {std::floor(x), std::round(at.y)}, color);
        pen.x += typeface.advance(letter) * size;
    }
}

void UiPainter::icon(const std::string& name, Vec2 center, float size, Color color) {
    // A whole number of pixels, with the corner rounded too, so the icon's picture falls exactly
    // on the screen's pixels in an upright frame.
    const int pixels = std::max(roundToInt(size * frame_.canvasScale), 1);
    glyph(atlas_.icon(name, pixels), glm::round(frame_.toScreen(center - float(pixels) * pixel() / 2)), color);
}

} // namespace vantor
