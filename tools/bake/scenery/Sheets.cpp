/*
 * Holds the drawing helpers that the bakes share: noise that repeats without a seam, random
 * specks, filled rectangles and drawing confined to an atlas cell.
 */
#include "bake/scenery/Sheets.h"

namespace vantor::bake {

float tilingNoise(Vec2 at, int cells, int seed) {
    const Vec2 grid = at * float(cells);
    const glm::ivec2 low(glm::floor(grid));
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(grid));
    const auto corner = [&](int x, int y) {
        // The remainder wraps the far edge onto the first column and row: with 8 cells, corner 8
        // takes the value of corner 0. Seeding by position gives neighbouring cells the same value
        // at a shared corner.
        return Rng(std::uint64_t((low.x + x) % cells * 7919 + (low.y + y) % cells * 1000003 + seed * 131 + cells))
            .value();
    };
    return lerp(lerp(corner(0, 0), corner(1, 0), share.x), lerp(corner(0, 1), corner(1, 1), share.x), share.y);
}

void speckle(Painter& painter, Rng& rng, Vec2 corner, Vec2 size, int count, float radius, float strength) {
    for (int i = 0; i < count; ++i) {
        painter.setColor(Color::grey(rng.chance(0.6f) ? 0 : 1).withAlpha(rng.value() * strength));
        painter.circle(corner + Vec2(rng.value(), rng.value()) * size, radius * rng.range(0.5f, 1.0f));
    }
}

void inCell(Painter& painter, const Atlas::Grid& grid, int cell, int cellsWide, const std::function<void()>& paint) {
    cairo_t* cairo = painter.cairo();
    // Saving and restoring confines the shift and clip to this call, so cells can't affect one
    // another and calls on different painters can be nested.
    cairo_save(cairo);
    cairo_translate(cairo, grid.pixelsOf(cell).x, grid.pixelsOf(cell).y);
    cairo_rectangle(cairo, 0, 0, grid.cellWidth * cellsWide, grid.cellHeight);
    cairo_clip(cairo);
    paint();
    cairo_restore(cairo);
}

void fill(Painter& painter, Color color, Vec2 corner, Vec2 size, float cornerRadius) {
    painter.setColor(color);
    painter.rect(corner, size, cornerRadius);
}

} // namespace vantor::bake
