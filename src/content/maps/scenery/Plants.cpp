/*
 * Builds trees, palms and flat plants out of textured cards and thin cylinders. The lower
 * functions write into whatever mesh they are handed, and take optional second meshes for a
 * distant form and for the solid trunk. addShadeTree and addPalmTree wrap them for a single plant
 * at a site's origin, choose its meshes and add its shadows. Random values shared by two forms of
 * a plant are drawn once, so that both have the same shape.
 */
#include "content/maps/scenery/Plants.h"

namespace vantor {
namespace {

using Atlas::Plant;

// A unit vector: 0 points along +z and a quarter turn along +x.
Vec3 levelDirection(float radians) { return {std::sin(radians), 0, std::cos(radians)}; }

/// Foliage is lit as if it faced the sky, and shaded by its vertices: a card then looks the same from both sides.
void addCard(MeshBuilder& mesh, const std::array<Vec3, 4>& corners, const Rect& area, Color bottom, Color top) {
    // Remembers where the card starts, so that only its own vertices get the new normal and not
    // what the mesh held before.
    const std::uint32_t first = mesh.vertexCount();
    addQuad(mesh, corners, cornersOf(area), {bottom, top, top, bottom});
    mesh.edit(first, [](Vertex& vertex) { vertex.normal = kUp; });
}

void addStem(MeshBuilder& mesh, Vec3 from, Vec3 to, float radiusFrom, float radiusTo, Color color, int sides) {
    // Colour and texture area stay set on the mesh afterwards, so whoever adds to it next must set
    // their own.
    mesh.color = color;
    mesh.uvArea = Atlas::areaOf(Plant::Bark);
    mesh.cylinder(from, to, radiusFrom, radiusTo, sides, false);
}

/// Three steps along the rib keep its curve close by; two, from afar.
void addFrond(MeshBuilder& mesh, Vec3 crown, float bearing, float rise, float length, Color tint, int steps) {
    const Rect whole = Atlas::areaOf(Plant::Frond);
    const Vec3 out = levelDirection(bearing);
    const Vec3 side = levelDirection(bearing + kPi / 2) * length * 0.2f;
    const auto spine = [&](float t) {
        // The rise lifts the frond in proportion to t while the droop grows with its square, so it
        // arches. With a length of 4, a rise of 0.05 ends 3.95 out and 2.28 below the crown; a
        // rise of 1.05 ends 2.95 out and 1.72 above it.
        return crown + (out * t * (1 - 0.25f * std::abs(rise)) + kUp * (rise * t - 0.62f * t * t)) * length;
    };
    // The leaflets hang from the rib on both sides, so a frond has body from any angle.
    const Vec3 hang = -kUp * length * 0.13f;
    const std::uint32_t first = mesh.vertexCount();
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        for (const float wing : {-1.0f, 0.0f, 1.0f}) {
            mesh.color = tint * (lerp(0.68f, 0.95f, t) + wing * 0.06f);
            mesh.vertex(spine(t) + side * wing + hang * std::abs(wing), kUp,
                        whole.min + whole.size() * Vec2((wing + 1) / 2, t));
        }
    }
    for (int i = 0; i < steps; ++i) {
        // Each row has three vertices: one wing, the rib, the other wing. The two starting points
        // give the strips on either side of the rib, and adding 3 leads to the same place in the
        // next row.
        for (const std::uint32_t near : {first + 3 * i, first + 3 * i + 1}) {
            mesh.triangle(near, near + 3, near + 4);
            mesh.triangle(near, near + 4, near + 1);
        }
    }
}

} // namespace

void addFlatPlant(MeshBuilder& mesh, Vec3 foot, Plant picture, Vec2 size, float yaw, Color tint, int cards) {
    for (int i = 0; i < cards; ++i) {
        // The cards share out half a turn, since a card turned by a whole half turn covers itself
        // again. Two cards stand at right angles.
        const Vec3 half = levelDirection(yaw + kPi * i / cards) * size.x / 2.0f;
        const Vec3 top = foot + kUp * size.y;
        addCard(mesh, {foot - half, top - half, top + half, foot + half}, Atlas::areaOf(picture), tint * 0.75f, tint);
    }
}

// Shared with the flat trees, so their solid stems match the drawn trunks: a height of 10 gives a
// radius of 0.26 and a fork at 4.2.
float trunkRadius(float height) { return height * 0.022f * 1.2f; }
float forkHeight(float height) { return height * 0.42f; }

void addLeafyTree(MeshBuilder& mesh, Rng& rng, Vec3 foot, float height, float spread, Plant leaves, Color tint,
                  MeshBuilder* solid) {
    constexpr int kBoughs = 5;
    constexpr Color kBark = Color::hex(0x8a7763);
    const float girth = height * 0.022f;
    const Vec3 fork = foot + Vec3(rng.range(-0.2f, 0.2f), forkHeight(height), rng.range(-0.2f, 0.2f));
    addStem(mesh, foot - kUp * 0.5f, fork, trunkRadius(height), girth * 0.8f, kBark, 5);
    if (solid) addSolidStem(*solid, foot - kUp * 0.5f, fork, trunkRadius(height), girth * 0.8f);
    const float turn = rng.range(0.0f, 2 * kPi);
    // One round more than there are boughs: the last clump sits over the trunk and closes the
    // crown.
    for (int i = 0; i <= kBoughs; ++i) {
        const bool top = i == kBoughs;
        const float bearing = turn + 2 * kPi * i / kBoughs;
        const Vec3 out = levelDirection(bearing);
        const Vec3 across = levelDirection(bearing + kPi / 2);
        const Vec3 clump =
            foot + out * (top ? 0 : spread * 0.27f) + kUp * height * (top ? 0.8f : rng.range(0.6f, 0.72f));
        // Boughs 0, 2 and 4 get a branch. The top clump is number 5 and so gets none.
        if (i % 2 == 0) addStem(mesh, fork, clump, girth * 0.6f, girth * 0.25f, kBark * 0.7f, 3);
        const float radius = spread * rng.range(0.27f, 0.33f);
        // Tilts the cards' tops in towards the trunk, which rounds the crown.
        const Vec3 up = normalized(kUp - out * 0.35f) * radius * 0.85f;
        const Color light = tint * (top ? 1.0f : rng.range(0.82f, 1.0f));
        for (const Vec3& side : {across * radius, out * radius}) {
            addCard(mesh, {clump - side - up, clump - side + up, clump + side + up, clump + side - up},
                    Atlas::areaOf(leaves), light * 0.62f, light);
        }
    }
}

void addPalm(MeshBuilder& mesh, Rng& rng, Vec3 foot, float height, float lean, MeshBuilder* far, MeshBuilder* solid) {
    constexpr int kFronds = 11;
    constexpr float kTallestBus = 4.2f;
    constexpr Color kTrunk = Color::hex(0xc9b9a0);
    const Vec3 sway = levelDirection(rng.range(0.0f, 2 * kPi)) * lean * height;
    // The sway is quickest at the foot and dies out at the top, so the trunk leans first and then
    // straightens. At a height of 10 and a lean of 0.1 it is 0.75 aside halfway up and 1 at the
    // crown. The foot starts 0.3 under the ground.
    const auto trunk = [&](float t) { return foot + kUp * (height * t - 0.3f) + sway * t * (2 - t); };
    const auto addTrunk = [&](MeshBuilder& to, int steps, int sides) {
        for (int i = 0; i < steps; ++i) {
            const float from = float(i) / float(steps);
            const float next = float(i + 1) / float(steps);
            addStem(to, trunk(from), trunk(next), lerp(0.22f, 0.12f, from), lerp(0.22f, 0.12f, next), kTrunk, sides);
        }
    };
    addTrunk(mesh, 3, 5);
    if (far) addTrunk(*far, 1, 4);
    // In two pieces, which follow the lean of the trunk up past a bus's roof.
    const float top = std::min(kTallestBus / height, 1.0f);
    for (const float from : {0.0f, top / 2}) {
        const float to = from + top / 2;
        if (solid) addSolidStem(*solid, trunk(from), trunk(to), lerp(0.22f, 0.12f, from), lerp(0.22f, 0.12f, to));
    }
    const Color tint = lerp(Color::white(), Color::hex(0xe4e8a8), rng.value());
    for (int i = 0; i < kFronds; ++i) {
        constexpr float kGoldenAngle = 2.4f;
        // Steps of about 137 degrees never bring fronds into line above each other. The height
        // turns the whole crown, so that neighbours differ.
        const float bearing = i * kGoldenAngle + height;
        const float rise = lerp(0.05f, 1.15f, float(i) / kFronds);
        // Drawn once for both meshes, or the crown would change shape between near and far.
        const float length = rng.range(3.3f, 4.1f);
        addFrond(mesh, trunk(1), bearing, rise, length, tint, 3);
        if (far) addFrond(*far, trunk(1), bearing, rise, length, tint, 2);
    }
}

void addShadeTree(Site site, float height) {
    const float spread = height * site.rng.range(0.85f, 1.05f);
    const float draw = site.rng.value();
    // One in ten is in blossom, three have dark leaves and six plain ones.
    const Plant leaves = draw < 0.1f ? Plant::Blossom : draw < 0.4f ? Plant::DarkLeaves : Plant::Leaves;
    addLeafyTree(site.mesh(Layer::Plants), site.rng, {}, height, spread, leaves, Color::white(), &site.solid());
    site.shadow({}, Vec2(spread * 0.6f), 0.25f);
    site.crownShadow(kUp * height * 0.62f, spread * 1.15f, Plant::Leaves);
}

void addPalmTree(Site site, float height, float lean) {
    addPalm(site.mesh(Layer::Plants, {}, Scenery::Reach::Near), site.rng, {}, height, lean,
            &site.mesh(Layer::Plants, {}, Scenery::Reach::Far), &site.solid());
    site.crownShadow(kUp * height, 7, Plant::PalmFromAbove);
    // Both rounds take the same diagonal, about 0.42 long, once from each end. It stops 1 short of
    // the height, where the crown's own shadow takes over.
    for (const float side : {-0.15f, 0.15f}) site.wallShadow({side, -side}, {-side, side}, 0, height - 1);
}

} // namespace vantor
