/*
 * Puts buildings together from textured quads, one storey or roof at a time. A caller stacks
 * storeys by passing the height that storey returns as the next base, and ends with a roof at the
 * last one. Walls and roofs take their outline from Block::corners, whose order makes edge 0 the
 * front and edge 2 the back. Beside the drawn meshes, the code adds solid faces that stop a bus at
 * the walls and at low eaves.
 */
#include "content/maps/scenery/Masonry.h"

namespace vantor::Masonry {
namespace {

using Atlas::Facade;

/// Rises from an eave (left and right as seen from outside) to a ridge.
void roofSlope(Site& site, Vec3 left, Vec3 ridgeLeft, Vec3 ridgeRight, Vec3 right, Color color) {
    constexpr float kTileRepeat = 2.6f;
    const Vec3 along = normalized(right - left);
    const auto uv = [&](Vec3 point) {
        // Measured along the eave and then up the slope, so the tiles keep their size on a roof of
        // any pitch and on the triangular ends of a hip.
        const float u = dot(point - left, along);
        return Vec2(u, length(point - left - along * u)) / kTileRepeat;
    };
    addQuad(site.mesh(Layer::Roofs), {left, ridgeLeft, ridgeRight, right},
            {uv(left), uv(ridgeLeft), uv(ridgeRight), uv(right)}, {color * 0.88f, color, color, color * 0.88f});
}

/// What juts out over the walls within a bus's reach stops it where it is drawn, or a bus that met only the walls would
/// run its roof in under the eaves. The overhang's upright outer face along one edge, from its left end to its right.
void overhangStops(Site& site, Vec3 left, Vec3 right, float height) {
    constexpr float kTallestBus = 4;
    // The lower end decides: a gable's verge that starts at 2.9 still gets its stop, though its
    // ridge is above 4.
    if (std::min(left.y, right.y) >= kTallestBus) return;
    site.solid().quad(left, left + kUp * height, right + kUp * height, right);
}

} // namespace

std::array<Vec2, 4> Block::corners(float grow) const {
    const float half = width / 2 + grow;
    const float back = front - depth - grow;
    return {Vec2(x + half, front + grow), Vec2(x - half, front + grow), Vec2(x - half, back), Vec2(x + half, back)};
}

void wall(Site& site, Vec2 left, Vec2 right, float base, float height, Facade facade, Color color, int firstBay) {
    // Bays are stretched or squeezed to fit whole: a wall of 10 gives 10 / 3.2 = 3.1, so 3 bays.
    // The minimum of 1 keeps a very narrow wall from showing none.
    const int bays = std::max(1, roundToInt(distance(left, right) / kBay));
    Rect area = Atlas::kFacades.areaOf(int(facade) * Atlas::kBays);
    area.min.x = float(firstBay) / Atlas::kBays;
    // This can pass 1 when the first bay is late in the row, so the facade texture has to repeat
    // sideways.
    area.max.x = float(firstBay + bays) / Atlas::kBays;
    // Less sky reaches the foot of a wall.
    const Color foot = color * (base < 0.5f ? 0.82f : 1.0f);
    addQuad(
        site.mesh(Layer::Facades),
        {atHeight(left, base), atHeight(left, base + height), atHeight(right, base + height), atHeight(right, base)},
        cornersOf(area), {foot, color, color, foot});
}

float storey(Site& site, const Block& block, float base, const Storey& style, Color color) {
    constexpr float kFootings = 2;
    const std::array corners = block.corners();
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 left = corners[i];
        const Vec2 right = corners[(i + 1) % corners.size()];
        const bool chosen = i == 0 && style.firstBay >= 0;
        // Shop fronts keep their own colours; the walls' colour would tint them.
        const bool shop = i == 0 && style.front >= Facade::Shops1 && style.front <= Facade::Shops4;
        wall(site, left, right, base, style.height, i == 0 ? style.front : style.sides, shop ? Color::white() : color,
             chosen ? style.firstBay : site.rng.range(0, Atlas::kBays));
        // Between terraced neighbours, the shadows of the side walls would lie on top of each other.
        const bool terraced = block.front == 0;
        if (i == 0 || (!terraced && i != 2)) site.wallShadow(left, right, base, base + style.height);
        // The footings go down 2 below the ground floor, so no gap opens where the ground falls
        // away. The test is for exactly 0, so a ground floor at any other base gets neither
        // footings nor an obstacle.
        if (base == 0 && i != 2) wall(site, left, right, -kFootings, kFootings, Facade::Plaster, color * 0.7f, 0);
    }
    if (base == 0) site.obstacle(block.centre(1.5f), {block.width, 4, block.depth});
    return base + style.height;
}

void pitchedRoof(Site& site, const Block& block, float base, float hip, Color tiles, Color walls) {
    constexpr float kEaves = 0.55f;
    constexpr float kPitch = 0.48f;
    // Turning the list by one keeps its direction, so edges 0 and 2 are always the long ones with
    // the eaves, and 1 and 3 the ends.
    std::array plan = block.corners(kEaves);
    // The ridge runs along the longer side.
    if (block.depth > block.width) plan = {plan[1], plan[2], plan[3], plan[0]};
    const float span = distance(plan[1], plan[2]) / 2;
    // The roof starts a little below the top of the walls. It climbs 0.55 * 0.48 = 0.26 on its way
    // in to them, so it passes 0.16 above their top and leaves no slit.
    const float eave = base - 0.1f;
    // A hip of 1 draws each end of the ridge in by half the span, which gives all four sides the
    // same pitch. For a block of 10 by 8 the plan is 11.1 by 9.1, and the ridge is 11.1 - 9.1 = 2
    // long.
    const Vec2 inwards = normalized(plan[1] - plan[0]) * span * hip;
    const Vec3 ridgeLeft = atHeight((plan[0] + plan[3]) / 2.0f + inwards, eave + span * kPitch);
    const Vec3 ridgeRight = atHeight((plan[1] + plan[2]) / 2.0f - inwards, eave + span * kPitch);
    const auto at = [&](int corner) { return atHeight(plan[corner], eave); };
    roofSlope(site, at(0), ridgeLeft, ridgeRight, at(1), tiles);
    roofSlope(site, at(2), ridgeRight, ridgeLeft, at(3), tiles);
    if (hip > 0) {
        // Both upper corners are the same point, which makes the quad a triangle.
        roofSlope(site, at(1), ridgeRight, ridgeRight, at(2), tiles);
        roofSlope(site, at(3), ridgeLeft, ridgeLeft, at(0), tiles);
    } else {
        // Brings the gable back from the edge of the roof to the plane of the end wall.
        const Vec3 in = atHeight(normalized(plan[1] - plan[0]) * kEaves, 0);
        site.plain(walls * 0.85f).triangle(at(1) - in, ridgeRight - in, at(2) - in);
        site.plain(walls * 0.85f).triangle(at(3) + in, ridgeLeft + in, at(0) + in);
    }
    site.plain(Color::hex(0x6b5748)).quad(at(0), at(1), at(2), at(3));
    // Along the eaves, as deep as the roof rises over them, and up a gable's verges.
    const float rise = kEaves * kPitch;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 left = at(corner);
        const Vec3 right = at((corner + 1) % 4);
        if (hip > 0 || corner % 2 == 0) {
            overhangStops(site, left, right, rise);
            continue;
        }
        const Vec3 ridge = corner == 1 ? ridgeRight : ridgeLeft;
        overhangStops(site, left, ridge, rise);
        overhangStops(site, ridge, right, rise);
    }
}

void flatRoof(Site& site, const Block& block, float base, Color walls) {
    constexpr float kParapet = 0.6f;
    constexpr float kLip = 0.125f;
    // One box over the whole block, so its top, 0.6 above the base, is the roof's surface.
    site.made(Atlas::Prop::Concrete, walls)
        .box(block.centre(base + kParapet / 2), {block.width + 2 * kLip, kParapet, block.depth + 2 * kLip});
    const std::array lip = block.corners(kLip);
    for (size_t i = 0; i < lip.size(); ++i)
        overhangStops(site, atHeight(lip[i], base), atHeight(lip[(i + 1) % lip.size()], base), kParapet);
}

void shedRoof(Site& site, const Block& block, float base, Color color) {
    constexpr int kSteps = 6;
    std::vector<Vec2> arch;
    for (int i = 0; i <= kSteps; ++i) {
        // Runs from -1 to 1 and gives a parabola that is 0 at both edges. A shed 12 wide rises 12
        // * 0.14 = 1.68 in the middle.
        const float across = 2.0f * i / kSteps - 1;
        arch.emplace_back(block.x + across * (block.width / 2 + 0.3f),
                          base + (1 - across * across) * block.width * 0.14f);
    }
    site.made(Atlas::Prop::Sheeting, color).extrude(arch, block.front - block.depth - 0.3f, block.front + 0.3f);
}

} // namespace vantor::Masonry
