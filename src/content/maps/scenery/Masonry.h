#pragma once

#include "content/maps/scenery/Site.h"

/// Walls and roofs, from which every building is put together.
namespace vantor::Masonry {

constexpr float kBay = 3.2f;
constexpr float kStorey = 3;

/// A rectangle of a site's plan: its front is at `front`, and it reaches back `depth` from there.
struct Block {
    float width;
    float depth;
    float front = 0;
    float x = 0;

    Vec3 centre(float y) const { return {x, y, front - depth / 2}; }
    /// Anticlockwise from above, starting on the left of one who looks at the front.
    std::array<Vec2, 4> corners(float grow = 0) const;
};

/// One storey of one wall, from its left end to its right as seen from outside. It shows whole bays, from `firstBay`.
void wall(Site& site, Vec2 left, Vec2 right, float base, float height, Atlas::Facade facade, Color color, int firstBay);

struct Storey {
    Atlas::Facade front;
    Atlas::Facade sides;
    float height = kStorey;
    int firstBay = -1; ///< Of the front; below 0, any.
};
/// Four walls. A ground floor gets footings and stops the bus. Gives the height of its top.
float storey(Site& site, const Block& block, float base, const Storey& storey, Color color);

/// A tiled roof with eaves. A `hip` of 0 gives gables, which take the walls' colour.
void pitchedRoof(Site& site, const Block& block, float base, float hip, Color tiles, Color walls);
void flatRoof(Site& site, const Block& block, float base, Color walls);
/// A shallow vault of metal sheets, its ridge running from front to back.
void shedRoof(Site& site, const Block& block, float base, Color color);

} // namespace vantor::Masonry
