/*
 * Builds single objects from simple shapes given in the object's own frame, and sends each shape
 * to the drawn layers, the collisions or both. The drawing helpers fetch a shared builder from the
 * scenery and load it with the site's transform, colour and texture area just before use, so a
 * builder must be used up before the next helper is called. Sun shadows and stems are instead
 * worked out in map coordinates and go to builders without a transform.
 */
#include "content/maps/scenery/Site.h"

#include "content/maps/scenery/Sweep.h"

#include <algorithm>

namespace vantor {

void addQuad(MeshBuilder& mesh, const std::array<Vec3, 4>& corners, const std::array<Vec2, 4>& uvs,
             const std::array<Color, 4>& colors) {
    // Crossing the diagonals gives one normal for both triangles, even if the corners don't quite
    // lie in a plane. Corners that run clockwise as seen from above give a normal that points up,
    // which `wallShadow` relies on for its own test.
    const Vec3 normal = normalized(cross(corners[2] - corners[0], corners[3] - corners[1]));
    const std::uint32_t first = mesh.vertexCount();
    for (size_t i = 0; i < corners.size(); ++i) {
        mesh.color = colors[i];
        mesh.vertex(corners[i], normal, uvs[i]);
    }
    mesh.triangle(first, first + 1, first + 2);
    mesh.triangle(first, first + 2, first + 3);
}

// The order is the one that `addQuad` expects: bottom left, top left, top right, bottom right.
std::array<Vec2, 4> cornersOf(const Rect& area) {
    return {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
}

Rect plainArea() {
    const Vec2 white = Atlas::areaOf(Atlas::Prop::White).center();
    // An area of no size puts all texture coordinates on one white point, so only the vertex
    // colour shows.
    return {white, white};
}

Site::Site(Scenery& owner, Spot where)
    : scenery(owner), spot(where), rng(owner.rng), frame_(composeMatrix(where.position, lookRotation(where.forward))) {}

MeshBuilder& Site::mesh(Layer layer, Color color, Scenery::Reach reach) {
    // The chunk is chosen by the site's spot and not by the shape's place, so the parts of one
    // object stay together even where they reach over a chunk's edge.
    MeshBuilder& builder = scenery.mesh(layer, spot.position, reach);
    builder.transform = frame_;
    builder.color = color;
    return builder;
}

MeshBuilder& Site::plain(Color color, Scenery::Reach reach) {
    MeshBuilder& builder = mesh(Layer::Props, color, reach);
    builder.uvArea = plainArea();
    return builder;
}

MeshBuilder& Site::made(Atlas::Prop material, Color color) {
    MeshBuilder& builder = mesh(Layer::Props, color);
    builder.uvArea = Atlas::areaOf(material);
    return builder;
}

MeshBuilder& Site::solid() {
    MeshBuilder& builder = scenery.solid(Scenery::Solid::Obstacles);
    builder.transform = frame_;
    return builder;
}

void Site::obstacle(Vec3 centre, Vec3 size) {
    MeshBuilder& builder = solid();
    // Only its sides can be driven into.
    const std::array plan = cornersOf({planOf(centre - size / 2.0f), planOf(centre + size / 2.0f)});
    for (size_t i = 0; i < plan.size(); ++i) {
        // Each wall runs from the next corner of the plan back to this one. That puts its left end
        // first as seen from outside, so the quads face outwards.
        const Vec3 left = atHeight(plan[(i + 1) % plan.size()], centre.y - size.y / 2);
        const Vec3 right = atHeight(plan[i], left.y);
        builder.quad(left, left + kUp * size.y, right + kUp * size.y, right);
    }
}

void Site::stem(Vec3 from, Vec3 to, float radiusFrom, float radiusTo) {
    // `addStem` works in map coordinates, so the ends are converted here. It also clears the
    // transform of the obstacles' builder, so a reference from `solid()` must be fetched again
    // after this call.
    scenery.addStem(spot.at(from.x, from.y, from.z), spot.at(to.x, to.y, to.z), radiusFrom, radiusTo);
}

void Site::post(Vec3 foot, float height, float radius, Color color) {
    constexpr float kFooting = 0.4f;
    constexpr float kThin = 0.1f;
    // The foot is sunk 0.4 m so that no gap opens where the ground falls away. The drawn post
    // tapers to three quarters of its radius, but the collision shape keeps the full radius to the
    // top.
    const Vec3 bottom = foot - kUp * kFooting;
    const Vec3 top = foot + kUp * height;
    plain(color, radius < kThin ? Scenery::Reach::Near : Scenery::Reach::Always)
        .cylinder(bottom, top, radius, radius * 0.75f, radius < 0.08f ? 4 : 6, false);
    stem(bottom, top, radius, radius);
}

void Site::board(Layer layer, const Rect& area, Vec3 centre, Vec2 size) {
    const Vec3 across(size.x / 2, 0, 0);
    const Vec3 up(0, size.y / 2, 0);
    MeshBuilder& front = mesh(layer);
    front.uvArea = area;
    // Seen from +z, the left side is at +x, so the corners start there. This quad must be added
    // before `plain` is called: for `Layer::Props` both calls return the same builder, and the
    // second resets its colour and texture area.
    front.quad(centre + across - up, centre + across + up, centre - across + up, centre - across - up);
    plain(Color::grey(0.45f))
        .quad(centre - across - up, centre - across + up, centre + across + up, centre + across - up);
}

void Site::sign(const std::string& text, Vec3 centre, Vec2 size) {
    const std::vector<std::string> texts = scenery.description.signTexts();
    // The position of the text in the map's list is also its cell on the painted sheet, so `text`
    // must be one of `signTexts()`, spelled the same.
    board(Layer::Signs, Atlas::kSigns.areaOf(int(std::ranges::find(texts, text) - texts.begin())), centre, size);
}

void Site::solidSign(const std::string& text, Vec3 centre, Vec2 size) {
    constexpr float kBoard = 0.1f;
    sign(text, centre, size);
    // The board lies behind the picture, from 0.1 m back up to its plane, so its front is flush
    // with the sign.
    solid().box(centre - kForward * (kBoard / 2), {size.x, size.y, kBoard});
}

void Site::pave(Layer layer, Vec3 centre, Vec2 size, Color color) {
    const Vec2 half = size / 2.0f;
    const std::array<Vec3, 4> corners{centre + Vec3(-half.x, 0, -half.y), centre + Vec3(-half.x, 0, half.y),
                                      centre + Vec3(half.x, 0, half.y), centre + Vec3(half.x, 0, -half.y)};
    // Texture coordinates count repeats from this rectangle's own corner, so the pattern keeps its
    // scale whatever the size.
    addQuad(mesh(layer), corners, cornersOf({{}, size / repeatOf(layer)}), {color, color, color, color});
    MeshBuilder& paved = scenery.solid(Scenery::Solid::Paved);
    paved.transform = frame_;
    paved.quad(corners[0], corners[1], corners[2], corners[3]);
}

void Site::decal(Layer layer, const Rect& area, Vec3 centre, Vec2 size, Color color) {
    // It tilts with the road that it lies by.
    const float level = scenery.land.nearestRoad(planOf(spot.position)).height;
    const auto corner = [&](float x, float z) {
        const Vec3 point = centre + Vec3(x * size.x / 2, 0, z * size.y / 2);
        const Landscape::NearRoad road = scenery.land.nearestRoad(planOf(spot.at(point.x, 0, point.z)));
        // Each corner follows the difference in road height between itself and the site, plus 3 cm
        // to stay clear of the surface. Where the road is 0.2 m higher than at the site, the
        // corner rises 0.23 m.
        return point + kUp * (0.03f + (road.found() ? road.height - level : 0));
    };
    MeshBuilder& builder = mesh(layer, color);
    builder.uvArea = area;
    builder.quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

void Site::shadow(Vec3 centre, Vec2 size, float strength) {
    decal(Layer::Shadows, Atlas::areaOf(Atlas::Prop::Shadow), centre, size, Color::white().withAlpha(strength));
}

Vec3 Site::shadowOf(Vec3 point) const {
    const Vec3 sunlight = fromEuler(kSunEuler) * kForward;
    // Slides the point along the sunlight down to the site's ground. With the sun 48 degrees high,
    // a point 4 m up lands about 3.6 m away. The height is then taken from the nearest road, if
    // there is one.
    Vec3 onGround = spot.at(point.x, point.y, point.z) - sunlight * (point.y / sunlight.y);
    const Landscape::NearRoad road = scenery.land.nearestRoad(planOf(onGround));
    if (road.found()) onGround.y = road.height + kKerbHeight + 0.02f;
    return onGround;
}

void Site::addSunShadow(const std::array<Vec3, 4>& corners, const Rect& area) {
    constexpr Color kShade = Color::hex(0x000818, 0.36f);
    // The corners are already on the map, so this takes the scenery's builder, which has no
    // transform, and not the site's.
    addQuad(scenery.mesh(Layer::SunShadows, spot.position), corners, cornersOf(area), {kShade, kShade, kShade, kShade});
}

void Site::wallShadow(Vec2 left, Vec2 right, float base, float top) {
    const std::array corners{shadowOf(atHeight(left, top)), shadowOf(atHeight(left, base)),
                             shadowOf(atHeight(right, base)), shadowOf(atHeight(right, top))};
    // A face in the sun throws its shadow into its own building, where it would face down.
    if (cross(corners[2] - corners[0], corners[3] - corners[1]).y <= 0) return;
    // One opaque point of the bark makes the shade even, where a picture of leaves would leave
    // holes.
    const Vec2 opaque = Atlas::areaOf(Atlas::Plant::Bark).center();
    addSunShadow(corners, {opaque, opaque});
}

void Site::crownShadow(Vec3 crown, float spread, Atlas::Plant leaves) {
    const float half = spread / 2;
    addSunShadow({shadowOf(crown + Vec3(-half, 0, -half)), shadowOf(crown + Vec3(-half, 0, half)),
                  shadowOf(crown + Vec3(half, 0, half)), shadowOf(crown + Vec3(half, 0, -half))},
                 Atlas::areaOf(leaves));
}

void Site::lamp(Vec3 bulb, float poolRadius, Color color, float poolHeight) {
    constexpr float kHalo = 1.3f;
    MeshBuilder& glow = mesh(Layer::LampGlow, color);
    glow.uvArea = Atlas::areaOf(Atlas::Prop::Glow);
    // Three quads cross at the bulb, one in each plane of the frame, so the halo shows from any
    // direction. The material is two-sided, so one quad per plane is enough.
    for (const auto& [a, b] : {std::pair(kRight, kUp), std::pair(kForward, kUp), std::pair(kRight, kForward)}) {
        glow.quad(bulb - (a + b) * kHalo, bulb + (b - a) * kHalo, bulb + (a + b) * kHalo, bulb + (a - b) * kHalo);
    }
    if (poolRadius <= 0) return;
    decal(Layer::LampPools, MeshBuilder::kWholeTexture, {bulb.x, poolHeight, bulb.z}, Vec2(2 * poolRadius), color);
}

} // namespace vantor
