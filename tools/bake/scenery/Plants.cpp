/*
 * Paints the sheet of plants, with some bark and fencing, on a clear background and saves it with
 * its alpha. paintAll gives every Plant value its cell and a small recipe, mostly a call to a
 * shared method with its own colours and sizes. Two building blocks carry most of the work: crown
 * scatters leaves in clumps, and blade draws one bending strip. Within a cell, later strokes cover
 * earlier ones, so trunks come before crowns and far leaves before near ones.
 */
#include "bake/common/Bake.h"
#include "bake/scenery/Sheets.h"

namespace vantor::bake {
namespace {

using Atlas::Plant;

constexpr float kSide = 256;
constexpr Color kBark = Color::hex(0x66543f);

struct Foliage {
    Color shaded;
    Color sunlit;
};
constexpr Foliage kFresh{Color::hex(0x2a5020), Color::hex(0x98c44c)};
constexpr Foliage kDeep{Color::hex(0x1e4226), Color::hex(0x6ca64c)};
constexpr Foliage kPurple{Color::hex(0x38442c), Color::hex(0xc884d0)};
constexpr Foliage kYellow{Color::hex(0x6c6c1c), Color::hex(0xffd838)};
constexpr Foliage kGreyGreen{Color::hex(0x2c4a30), Color::hex(0x84a468)};

class PlantPainter {
public:
    void paintAll() {
        const auto cell = [&](Plant plant, const std::function<void()>& paint) {
            inCell(sheet_, Atlas::kPlants, int(plant), 1, paint);
        };
        cell(Plant::RoundTree, [&] { tree(kFresh, {128, 112}, {100, 84}); });
        cell(Plant::TallTree, [&] { tree(kDeep, {128, 118}, {88, 94}); });
        cell(Plant::PurpleTree, [&] { tree(kPurple, {128, 116}, {92, 80}); });
        cell(Plant::YellowTree, [&] { tree(kYellow, {128, 100}, {96, 68}); });
        cell(Plant::Eucalyptus, [&] { eucalyptus(); });
        cell(Plant::Banana, [&] { banana(); });
        cell(Plant::Bush, [&] { crown(kFresh, {128, 160}, {92, 112}, 46, 34, 5); });
        cell(Plant::Grass, [&] { blades(150, 3, Color::hex(0x55782e), Color::hex(0xa8bc5c), 70); });
        cell(Plant::Leaves, [&] { crown(kFresh, {128, 128}, {92, 92}, 34, 32, 5.5f); });
        cell(Plant::DarkLeaves, [&] { crown(kDeep, {128, 128}, {92, 92}, 34, 32, 5.5f); });
        cell(Plant::Blossom, [&] { crown(kYellow, {128, 128}, {92, 92}, 28, 30, 5); });
        cell(Plant::Frond, [&] { frond(); });
        cell(Plant::Bark, [&] { bark(); });
        cell(Plant::Cane, [&] { blades(420, 3.2f, Color::hex(0x4c7428), Color::hex(0xa0c454), 40); });
        cell(Plant::WireFence, [&] { fence(); });
        cell(Plant::PalmFromAbove, [&] { palmFromAbove(); });
        savePng("scenery/plants", withColorInTheGaps(sheet_.picture()));
    }

private:
    /// Filtering mixes in the clear pixels, which would otherwise edge every leaf with black.
    static Picture withColorInTheGaps(Picture picture) {
        // Pixels with an alpha below 24 become fully clear too, which trims the faintest fringe.
        // The green stays in their colour channels, where only filtering will bring it out.
        for (Color32& pixel : picture.pixels) {
            if (pixel.a < 24) pixel = {70, 108, 48, 0};
        }
        return picture;
    }

    Vec2 inDisc() {
        const float angle = rng_.range(0.0f, 2 * kPi);
        // The square root spreads points evenly over the disc. A plain random radius would crowd
        // them at the centre, with half of them inside radius 0.5, which holds only a quarter of
        // the area.
        return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(rng_.value());
    }

    // Draws a diamond pointing in a random direction. size is half its length, so a size of 5
    // gives a leaf 10 long and 5.5 wide.
    void leaf(Vec2 at, float size) {
        const Vec2 along = normalized(inDisc()) * size;
        const Vec2 across = Vec2(-along.y, along.x) * 0.55f;
        sheet_.polygon({at - along, at + across, at + along, at - across});
    }

    /// Clumps of leaves, each lit from above, from the shaded ones at the back to those in front.
    void crown(const Foliage& foliage, Vec2 centre, Vec2 radii, int clumps, float clumpRadius, float leafSize) {
        for (int i = 0; i < clumps; ++i) {
            const float front = float(i) / clumps;
            // Clumps at the back spread slightly wider than those in front, so shaded leaves show
            // around the rim.
            const Vec2 place = inDisc() * lerp(1.05f, 0.85f, front);
            const float radius = clumpRadius * rng_.range(0.7f, 1.0f);
            // The count follows the area of the clump over that of a leaf, which keeps the density
            // alike at any scale: radius 22 with leaves of 3 gives 322.
            const int leaves = int(radius * radius / (leafSize * leafSize) * 6);
            for (int k = 0; k < leaves; ++k) {
                const Vec2 inClump = inDisc();
                const float light =
                    0.28f + 0.3f * front - 0.22f * place.y - 0.33f * inClump.y + rng_.range(-0.16f, 0.16f);
                sheet_.setColor(lerp(foliage.shaded, foliage.sunlit, light));
                leaf(centre + place * radii + inClump * Vec2(radius, radius * 0.75f), leafSize);
            }
        }
    }

    void tree(const Foliage& foliage, Vec2 centre, Vec2 radii) {
        const Vec2 fork(128, 205);
        sheet_.setColor(kBark);
        sheet_.polygon({{121, kSide}, {124, fork.y}, {132, fork.y}, {135, kSide}});
        // Five branches fan out from just below the fork to points 30 apart, and the crown then
        // covers their ends.
        for (int i = -2; i <= 2; ++i) sheet_.line(fork + Vec2(0, 4), centre + Vec2(i * 30, 10), 4);
        crown(foliage, centre, radii, 85, 22, 3);
    }

    void eucalyptus() {
        // The middle tree is drawn last, in front of the other two, and is the tallest, as a
        // smaller y is higher up.
        for (const float x : {66.0f, 190.0f, 128.0f}) {
            const float top = x == 128 ? 62 : 80;
            sheet_.setColor(Color::hex(0xbcae98));
            sheet_.polygon({{x - 4, kSide}, {x - 1, top}, {x + 1, top}, {x + 4, kSide}});
            crown(kGreyGreen, {x, top + 8}, {32, 56}, 30, 17, 2.8f);
        }
    }

    /// A curved strip that rises from `foot`, bends over and tapers at both ends.
    void blade(Vec2 foot, Vec2 reach, float droop, float width, Color from, Color to) {
        constexpr int kSteps = 14;
        // The sideways and upward reach grows evenly with t while the droop grows with its square,
        // so the strip starts straight and bends more towards the tip, which lands at foot + reach
        // plus the whole droop.
        const auto at = [&](float t) { return foot + reach * t + Vec2(0, droop * t * t); };
        for (int i = 0; i < kSteps; ++i) {
            const float t = float(i) / kSteps;
            sheet_.setColor(lerp(from, to, t));
            // Each piece runs 0.3 of a step into the next to hide the joints. The width starts at
            // about 48% of the full value, peaks near t = 0.47 and narrows again to about half.
            sheet_.line(at(t), at(t + 1.3f / kSteps), width * (0.25f + 0.75f * std::sin(kPi * (0.1f + 0.85f * t))));
        }
    }

    void banana() {
        sheet_.setColor(Color::hex(0x7c8444));
        sheet_.polygon({{118, kSide}, {123, 140}, {133, 140}, {138, kSide}});
        for (int i = 0; i < 11; ++i) {
            // Leaves alternate left and right, from the flattest at -1 to the nearly upright one
            // at -0.1, which ends up in front.
            const float lean = (i % 2 ? 1 : -1) * lerp(1, 0.1f, i / 10.0f);
            const Color green = lerp(Color::hex(0x3c7428), Color::hex(0x8cc448), rng_.value());
            const Vec2 reach(lean * 108, -lerp(205, 110, std::abs(lean)));
            const float droop = 70 + std::abs(lean) * rng_.range(20.0f, 70.0f);
            blade({128, 150}, reach, droop, 27, green * 0.75f, green);
            // The midrib reuses the same reach and droop, so it follows the leaf exactly.
            blade({128, 150}, reach, droop, 2.5f, green * 1.2f, green * 1.3f);
        }
    }

    void blades(int count, float width, Color root, Color tip, float lean) {
        for (int i = 0; i < count; ++i) {
            const float x = rng_.range(45.0f, kSide - 45);
            const float shade = rng_.range(0.75f, 1.1f);
            // The tallest blade, 290 with a droop of 45, ends at y = 11, so it stays inside the
            // cell although it is longer than the cell is high.
            blade({x, kSide}, {rng_.range(-lean, lean) * 0.6f, -rng_.range(130.0f, 290.0f)}, 45, width * 1.6f,
                  root * shade, tip * shade);
        }
    }

    /// The rib runs up the middle, from the stalk at the bottom.
    void frond() {
        for (float y = 236; y > 22; y -= 7) {
            // The leaflets are longest a little below the middle and shorten towards both ends. At
            // most they reach 122 of the 128 units between rib and cell edge.
            const float reach = 122 * std::sqrt(std::sin(kPi * lerp(0.06f, 0.9f, y / kSide)));
            const Color green = lerp(Color::hex(0x4c842c), Color::hex(0x90b844), rng_.value());
            for (const float side : {-1.0f, 1.0f}) {
                sheet_.setGradient({128, y}, green * 0.8f, {128 + side * reach, y}, green * 1.1f);
                sheet_.polygon(
                    {{128, y + 5}, {128 + side * reach * 0.6f, y - 8}, {128 + side * reach, y - 21}, {128, y - 4}});
            }
        }
        sheet_.setColor(Color::hex(0xa8b458));
        sheet_.line({128, kSide}, {128, 8}, 7);
    }

    void bark() {
        fill(sheet_, Color::grey(0.8f), {}, Vec2(kSide));
        for (float y = 0; y < kSide; y += rng_.range(8.0f, 18.0f))
            fill(sheet_, Color::black().withAlpha(0.16f), {0, y}, {kSide, 3});
        speckle(sheet_, rng_, {}, Vec2(kSide), 1500, 4, 0.2f);
    }

    void fence() {
        constexpr Color kWeathered = Color::hex(0xb8a890);
        for (float y = 30; y < kSide; y += 63) fill(sheet_, kWeathered * 0.75f, {0, y}, {kSide, 5});
        // Posts stand at 5 and 133, half a cell apart, so the spacing holds when the cell is
        // repeated sideways.
        for (float x = 5; x < kSide; x += kSide / 2) fill(sheet_, kWeathered, {x, 6}, {7, kSide});
    }

    /// Only its outline is used, as a shadow.
    void palmFromAbove() {
        for (int i = 0; i < 11; ++i) {
            // Steps of 2.4 radians, about 137 degrees, scatter the fronds around the circle
            // without lining any two up.
            const Vec2 reach = Vec2(std::cos(i * 2.4f), std::sin(i * 2.4f)) * rng_.range(85.0f, 112.0f);
            blade(Vec2(kSide / 2), reach, 8, 24, kDeep.shaded, kDeep.shaded);
        }
    }

    // Room for four cells each way. The size is written out here, so it has to agree with
    // Atlas::kPlants.
    Painter sheet_{4 * int(kSide), 4 * int(kSide)};
    Rng rng_{"plants"};
};

} // namespace

void bakePlants() { PlantPainter().paintAll(); }

} // namespace vantor::bake
