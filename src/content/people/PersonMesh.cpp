/*
 * Models a person from tubes of oval slices and a few simple solids, one piece of the body at a
 * time. A piece is first added to the shared mesh_, then finishPiece gives atlas coordinates and
 * bone weights to the vertices added since the previous call, so geometry left unfinished would
 * take the cell and joint of the next piece. The measures are for a person of kHeight, and build
 * scales the whole to the wanted height at the very end.
 */
#include "content/people/PersonMesh.h"

#include "content/people/Skeleton.h"
#include "platform/geometry/MeshBuilder.h"

namespace vantor {
namespace {

using namespace skeleton;
using peopleAtlas::Cloth;

constexpr float kHeadY = 1.635f;
const Vec3 kHeadRadii{0.083f, 0.115f, 0.098f};

/// A level oval cross-section.
struct Slice {
    float y, halfWidth, halfDepth, z = 0;
};
using Slices = std::vector<Slice>;

/// A bone above a joint and one below it, which share the vertices near it.
struct Joint {
    int below, above;
    float y = 0, softness = 0.04f;
};

/// The stretch of a shape between two heights, with `ease` of room for cloth.
Slices between(const Slices& shape, float low, float high, float ease = 0) {
    const auto at = [&](float y) {
        // The clamp keeps a slice on either side of y, even at the top height, where upper_bound
        // gives the end. The shape needs at least two slices, ordered upwards.
        const auto above =
            std::clamp(std::ranges::upper_bound(shape, y, {}, &Slice::y), shape.begin() + 1, shape.end() - 1);
        const Slice &a = *(above - 1), &b = *above;
        const float t = inverseLerp(a.y, b.y, y);
        return Slice{y, lerp(a.halfWidth, b.halfWidth, t) + ease, lerp(a.halfDepth, b.halfDepth, t) + ease,
                     lerp(a.z, b.z, t)};
    };
    Slices part{at(low)};
    // The ends get their own slices, so one at exactly low or high is left out here. Trousers from
    // 0.08 to 0.94 keep the leg's slices at 0.36, 0.47, 0.55 and 0.82.
    for (const Slice& slice : shape)
        if (slice.y > low && slice.y < high) part.push_back(at(slice.y));
    part.push_back(at(high));
    return part;
}

class Sculptor {
public:
    explicit Sculptor(const PersonLook& look)
        : look_(look), skin_(Color::hex(peopleAtlas::kSkinTones[look.skinTone])) {}

    MeshPtr build() {
        addTrunk();
        addHead();
        addHair();
        for (int side : {0, 1}) {
            addArm(side);
            addLeg(side);
        }
        // Has to follow the last finishPiece, which compares positions with unscaled heights. The
        // soles are at y = 0 and stay there.
        mesh_.edit(0, [&](Vertex& vertex) { vertex.position *= look_.height / kHeight; });
        return mesh_.finish();
    }

private:
    /// Presses an atlas cell onto the new vertices from the front, mirrored about the middle, over `area`, and ties
    /// them to their bones.
    void finishPiece(glm::ivec2 cell, Rect area, Joint joint) {
        // Each vertex gets one skin entry, in order, so the number of entries is the index of the
        // first new vertex.
        mesh_.edit(std::uint32_t(mesh_.mesh().skin.size()), [&](Vertex& vertex) {
            // Both sides of the body read the same half of the cell: with the face's area, x =
            // 0.045 and x = -0.045 both give (0.045 + 0.09) / 0.18 = 0.75. The clamp keeps off the
            // neighbouring cells.
            Vec2 share = glm::clamp((Vec2(std::abs(vertex.position.x), vertex.position.y) - area.min) / area.size(),
                                    0.03f, 0.97f);
            // Buttons and faces are in the middle of a cell, so the back takes its edge.
            if (vertex.normal.z < -0.25f) share.x = 0.97f;
            vertex.uv = (Vec2(cell.x, peopleAtlas::kRows - 1 - cell.y) + share) /
                        Vec2(peopleAtlas::kColumns, peopleAtlas::kRows);
            // At the waist, with y 1.06 and softness 0.12, a vertex at 1.1 gets (1.1 - 0.94) /
            // 0.24, so it follows the chest by two thirds and the pelvis by one third.
            const float above = inverseLerp(joint.y - joint.softness, joint.y + joint.softness, vertex.position.y);
            mesh_.mesh().skin.push_back(
                {std::uint8_t(joint.below), std::uint8_t(joint.above), std::uint8_t(above * 255)});
        });
    }

    void finishPiece(Joint joint, Cloth cloth = Cloth::Plain, Rect area = {{-0.19f, 0.92f}, {0.19f, 1.5f}}) {
        finishPiece({cloth, peopleAtlas::kClothRow}, area, joint);
    }

    void addTube(const Slices& slices, float x, int sides, Color color) {
        std::vector<MeshBuilder::Ring> rings;
        for (const Slice& slice : slices) {
            auto& ring = rings.emplace_back();
            for (int i = 0; i < sides; ++i) {
                const float angle = 2 * kPi * float(i) / float(sides);
                ring.emplace_back(x - std::sin(angle) * slice.halfWidth, slice.y,
                                  slice.z + std::cos(angle) * slice.halfDepth);
            }
        }
        mesh_.color = color;
        mesh_.loft(rings, true);
    }

    void addTrunk() {
        // Girth changes the waist and the depth of the hips but not the chest or shoulders, where
        // the arms join. A man's belly takes it squared: at 1.16 its depth grows by about 35 %,
        // its width by 16 %.
        const float g = look_.girth;
        const float hips = look_.woman ? 0.182f : 0.172f;
        const Slices trunk = look_.woman ? Slices{{0.95f, hips + 0.006f, 0.122f * g},
                                                  {1.1f, 0.135f * g, 0.098f * g},
                                                  {1.27f, 0.162f, 0.128f, 0.018f},
                                                  {1.42f, 0.18f, 0.085f},
                                                  {1.475f, 0.1f, 0.06f},
                                                  {1.49f, 0.045f, 0.045f}}
                                         : Slices{{0.95f, hips + 0.008f, 0.122f * g},
                                                  {1.1f, 0.162f * g, 0.118f * g * g, 0.008f},
                                                  {1.3f, 0.182f, 0.122f, 0.008f},
                                                  {1.43f, 0.195f, 0.095f},
                                                  {1.485f, 0.11f, 0.068f},
                                                  {1.5f, 0.05f, 0.05f}};
        addTube(trunk, 0, 10, look_.topColor);
        finishPiece({Pelvis, Chest, kWaistY, 0.12f}, look_.top);
        // Ends at 0.98, above the lower edge of the top at 0.95 and narrower than it, so no gap
        // shows between them.
        addTube({{0.8f, 0.04f, 0.04f}, {0.86f, hips, 0.112f * g, -0.005f}, {0.98f, hips - 0.018f, 0.105f * g}}, 0, 10,
                look_.legColor);
        finishPiece({Pelvis, Pelvis});
    }

    void addHead() {
        addTube({{1.47f, 0.05f, 0.052f}, {1.58f, 0.045f, 0.05f, 0.005f}}, 0, 6, skin_ * 0.88f);
        finishPiece({Chest, Head, kNeckY});

        addTube({{1.52f, 0.012f, 0.012f, 0.055f},
                 {1.54f, 0.052f, 0.062f, 0.03f},
                 {1.585f, 0.074f, 0.09f, 0.012f},
                 {1.65f, kHeadRadii.x, kHeadRadii.z, 0.005f},
                 {1.71f, 0.07f, 0.085f},
                 {1.745f, 0.0f, 0.0f}},
                0, 10, Color::white());
        // The atlas row has one column for each skin tone, then as many again for the second face.
        // The tone is chosen with the cell, so the tube above is white and not skin_.
        const int column = look_.skinTone + (look_.faceVariant ? int(std::size(peopleAtlas::kSkinTones)) : 0);
        finishPiece({column, look_.woman ? peopleAtlas::kWomenRow : peopleAtlas::kMenRow},
                    {{-0.09f, 1.52f}, {0.09f, 1.75f}}, {Head, Head});

        mesh_.color = skin_;
        mesh_.cylinder({0, 1.603f, 0.098f}, {0, 1.65f, 0.092f}, 0.018f, 0.004f, 4, true);
        for (float x : {-1.0f, 1.0f}) mesh_.ellipsoid({x * 0.082f, 1.63f, 0}, {0.01f, 0.026f, 0.017f}, 4, 2);
        finishPiece({Head, Head});
    }

    void addHair() {
        using Hair = PersonLook::Hair;
        const bool cap = look_.hair == Hair::Cap;
        const float thickness = look_.hair == Hair::Curly ? 0.03f : 0.011f;
        // Tipped back, so that it covers the nape and leaves the face.
        mesh_.color = cap ? look_.topColor * 0.8f : look_.hairColor;
        mesh_.transform =
            composeMatrix({0, kHeadY + 0.018f, -0.002f}, fromEuler({cap ? -14 : -30, 0, 0}), kHeadRadii + thickness);
        const Vec2 dome[] = {{0.9f, -0.1f}, {1, 0.12f}, {0.9f, 0.5f}, {0.55f, 0.78f}, {0, 0.88f}};
        mesh_.lathe(std::span(dome).subspan(cap ? 1 : 0), 10);
        // Later pieces are given in the body's own measures, so the dome's transform must not stay
        // on.
        mesh_.transform = Mat4(1);
        if (cap) mesh_.ellipsoid({0, 1.695f, 0.11f}, {0.07f, 0.008f, 0.075f}, 6, 2);
        mesh_.color = look_.hairColor;
        if (cap) mesh_.ellipsoid({0, 1.645f, -0.028f}, {0.086f, 0.075f, 0.08f}, 8, 3);
        if (look_.hair == Hair::Bun) mesh_.ellipsoid({0, 1.69f, -0.125f}, Vec3(0.048f), 6, 4);
        if (look_.hair == Hair::Long)
            addTube({{1.38f, 0.05f, 0.01f, -0.11f}, {1.48f, 0.098f, 0.05f, -0.068f}, {1.67f, 0.098f, 0.078f, -0.036f}},
                    0, 8, look_.hairColor);
        // Long hair reaches down to 1.38, where it follows the chest alone; from 1.54 up it
        // follows the head alone, so it bends in between when the head turns.
        finishPiece({Chest, Head, 1.46f, 0.08f}, cap ? Cloth::Plain : Cloth::Strands,
                    {{-0.11f, 1.38f}, {0.11f, 1.78f}});
    }

    void addArm(int side) {
        const float x = sideSign(side) * kShoulderX * (look_.woman ? 0.92f : 0.99f);
        const float g = look_.girth * (look_.woman ? 0.88f : 1);
        // The negative last slice cancels the sleeve's ease of 0.006, which closes it to a point
        // on the shoulder.
        const Slices arm{{0.77f, 0.004f, 0.02f, 0.01f},  {0.83f, 0.019f, 0.042f, 0.005f},
                         {0.89f, 0.024f, 0.027f},        {1.07f, 0.039f * g, 0.041f * g},
                         {1.17f, 0.04f * g, 0.043f * g}, {1.36f, 0.05f * g, 0.055f * g},
                         {1.415f, 0.036f, 0.046f},       {1.435f, -0.006f, -0.006f}};
        const float cuff = look_.longSleeves ? 0.9f : 1.24f;
        // The skin goes on 0.01 into the sleeve, which is wider by its ease, so the cuff shows no
        // gap.
        addTube(between(arm, arm.front().y, cuff + 0.01f), x, 6, skin_);
        addTube(between(arm, cuff, arm.back().y, 0.006f), x, 6, look_.topColor * 0.94f);
        finishPiece({Forearm + side, UpperArm + side, kElbowY});
    }

    void addLeg(int side) {
        using Legs = PersonLook::Legs;
        const float x = sideSign(side) * kHipX;
        const float g = look_.girth;
        const Slices leg{{0.07f, 0.034f, 0.038f},         {0.36f, 0.054f, 0.06f, -0.012f},
                         {0.47f, 0.052f, 0.056f, 0.004f}, {0.55f, 0.06f * g, 0.064f * g, 0.006f},
                         {0.82f, 0.084f, 0.094f * g},     {0.94f, 0.07f, 0.085f}};
        // The short hem is at 0.56, above the knee's soft zone, which ends at 0.54, so shorts and
        // skirts follow the thigh alone.
        const float hem = look_.legs == Legs::Trousers ? 0.08f : 0.56f;
        if (look_.legs != Legs::Trousers) addTube(between(leg, leg.front().y, hem + 0.03f), x, 6, skin_);
        Slices cloth = between(leg, hem, leg.back().y, 0.004f);
        // A skirt is two wide legs. At the hem each reaches about 0.115 to either side of its own
        // middle, more than kHipX, so the two overlap and look like one.
        cloth.front().halfWidth += look_.legs == Legs::Skirt ? 0.05f : 0.012f;
        cloth.front().halfDepth += look_.legs == Legs::Skirt ? 0.055f : 0.012f;
        addTube(cloth, x, 6, look_.legColor);
        finishPiece({Shin + side, Thigh + side, kKneeY});

        addTube({{0, 0.05f, 0.135f, 0.045f}, {0.04f, 0.052f, 0.135f, 0.045f}, {0.095f, 0.038f, 0.05f}}, x, 6,
                look_.shoeColor);
        finishPiece({Foot + side, Foot + side});
    }

    const PersonLook& look_;
    Color skin_;
    MeshBuilder mesh_;
};

} // namespace

MeshPtr buildPersonMesh(const PersonLook& look) { return Sculptor(look).build(); }

} // namespace vantor
