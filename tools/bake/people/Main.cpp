/*
 * Paints an atlas of faces and cloth patterns, one cell at a time, each clipped and moved so that
 * the painting code works from its own origin. Two rows hold faces, which differ by skin tone and
 * a variant, and one holds cloth in greys and white. Within a cell the layers go from back to
 * front, and later shapes often trim earlier ones.
 */
#include "bake/common/Painter.h"
#include "content/people/PeopleAtlas.h"
#include "platform/math/Random.h"

namespace vantor::bake {
namespace {

using namespace peopleAtlas;

constexpr float kMiddle = kCell / 2;
constexpr Color kDarkHair = Color::hex(0x2a1d15);

// Scales the space so that a unit circle becomes the oval, then restores it so that later shapes
// are not stretched.
void oval(Painter& p, Vec2 center, Vec2 radii) {
    cairo_save(p.cairo());
    cairo_translate(p.cairo(), center.x, center.y);
    cairo_scale(p.cairo(), radii.x, radii.y);
    p.circle({0, 0}, 1);
    cairo_restore(p.cairo());
}

// `side` is -1 or 1 and mirrors everything that is not even about the eye. The layers run from the
// shaded socket through the white and the iris to the lash line and the brow.
void paintEye(Painter& p, float side, Color skin, bool woman) {
    const Vec2 eye{kMiddle + side * 23, 57};
    p.setColor(skin * 0.86f);
    oval(p, eye - Vec2(0, 1), {14, 7});
    p.setColor(Color::hex(0xf4f0ea));
    oval(p, eye, {10, 3.8f});
    p.setColor(Color::hex(0x33221a));
    oval(p, eye, {4.8f, 3.8f});
    p.line(eye + Vec2(-10, -3), eye + Vec2(10, -3), woman ? 2.4f : 1.4f);
    p.setColor(kDarkHair);
    // The brow runs from 11 pixels on the nose side to 13 on the outer side, where it ends one
    // pixel higher.
    p.line(eye + Vec2(-side * 11, -10), eye + Vec2(side * 13, -11), woman ? 2.2f : 3.8f);
}

void paintFace(Painter& p, Color skin, bool woman, bool variant) {
    p.setColor(skin);
    p.rect({0, 0}, Vec2(kCell));
    // The beard is one dark oval, with a smaller one in skin colour clearing the space round the
    // mouth. Both must come before the mouth, which would otherwise be covered.
    if (variant && !woman) {
        p.setColor(kDarkHair.withAlpha(0.8f));
        oval(p, {kMiddle, 116}, {50, 28});
        p.setColor(skin);
        oval(p, {kMiddle, 101}, {19, 7});
    }
    for (float side : {-1.0f, 1.0f}) {
        paintEye(p, side, skin, woman);
        p.setColor(Color::hex(0xd0584c, woman ? 0.14f : 0.06f));
        oval(p, {kMiddle + side * 32, 80}, {14, 9});
        // From here on the loop draws glasses, which only the women's variant has.
        if (!variant || !woman) continue;
        p.setColor(Color::hex(0x2a2024));
        cairo_set_line_width(p.cairo(), 2.4);
        // The frame is 34 wide and centred on the eye across, from 49 to 66 in height with the eye
        // at 57.
        cairo_rectangle(p.cairo(), kMiddle + side * 23 - 17, 49, 34, 17);
        cairo_stroke(p.cairo());
    }
    // The lips are darkened skin mixed with red, so they follow the skin tone; the share of red is
    // 0.6 for women and 0.22 for men.
    p.setColor(lerp(skin * 0.8f, Color::hex(0xb23c44), woman ? 0.6f : 0.22f));
    oval(p, {kMiddle, 100}, {16, woman ? 5.0f : 3.6f});
    p.setColor(skin * 0.45f);
    p.line({kMiddle - 16, 99.5f}, {kMiddle + 16, 99.5f}, 1.2f);
}

void paintPlacket(Painter& p) {
    p.setColor(Color::grey(0.78f));
    p.line({kMiddle, 8}, {kMiddle, kCell}, 3);
    for (float side : {-1.0f, 1.0f}) p.polygon({{kMiddle, 12}, {kMiddle + side * 24, 0}, {kMiddle + side * 19, 22}});
    p.setColor(Color::grey(0.68f));
    p.rect({kMiddle + 16, 42}, {22, 3});
    for (float y = 28; y < kCell; y += 20) p.circle({kMiddle, y}, 2);
}

void paintCloth(Painter& p, Cloth cloth) {
    // Seeded by the kind of cloth, so each pattern comes out the same at every bake.
    Rng rng(cloth);
    p.setGradient({0, 0}, Color::white(), {0, kCell}, Color::grey(cloth == Plain ? 1 : 0.88f));
    p.rect({0, 0}, Vec2(kCell));
    // The mark colour for the patterns below; cases that need another set it themselves.
    p.setColor(Color::grey(0.62f));
    switch (cloth) {
    case Plain: break;
    case TShirt:
        oval(p, {kMiddle, 0}, {22, 13});
        p.polygon({{kMiddle - 26, 42}, {kMiddle, 56}, {kMiddle + 26, 42}, {kMiddle, 72}});
        break;
    case Stripes:
        for (float y = 20; y < kCell; y += 18) p.rect({0, y}, {kCell, 7});
        break;
    case Shirt: paintPlacket(p); break;
    case Jacket:
        // The grey covers the whole cell, then a white strip, narrowing from 36 to 18, opens the
        // front.
        p.rect({0, 0}, Vec2(kCell));
        p.setColor(Color::white());
        p.polygon({{kMiddle - 18, 0}, {kMiddle + 18, 0}, {kMiddle + 9, kCell}, {kMiddle - 9, kCell}});
        break;
    case Print:
        for (int dot = 0; dot < 46; ++dot) p.circle(Vec2{rng.range(12.0f, 116.0f), rng.range(10.0f, 124.0f)}, 3.5f);
        break;
    case Uniform:
        paintPlacket(p);
        p.setColor(Color::grey(0.2f));
        p.polygon({{kMiddle - 3, 12}, {kMiddle + 3, 12}, {kMiddle + 8, 84}, {kMiddle, 94}, {kMiddle - 8, 84}});
        break;
    case Strands:
        for (float x = 0; x < kCell; x += 3) {
            // Each strip, 3 pixels wide, takes its own grey between 0.7 and 1.
            p.setColor(Color::grey(rng.range(0.7f, 1.0f)));
            p.rect({x, 0}, {3, kCell});
        }
    }
}

} // namespace
} // namespace vantor::bake

int main() {
    using namespace vantor;
    using namespace peopleAtlas;
    // Cloth-white behind, so that distant mip levels do not darken.
    bake::Painter atlas(kColumns * kCell, kRows * kCell, Color::white());
    const int tones = int(std::size(kSkinTones));
    for (int row : {kMenRow, kWomenRow, kClothRow}) {
        for (int column = 0; column < kColumns; ++column) {
            // The save and restore bracket each cell. A clip can only shrink within one saved
            // state, so without the restore the next cell would have nothing left to paint on.
            cairo_save(atlas.cairo());
            cairo_translate(atlas.cairo(), column * kCell, row * kCell);
            cairo_rectangle(atlas.cairo(), 0, 0, kCell, kCell);
            cairo_clip(atlas.cairo());
            if (row == kClothRow)
                bake::paintCloth(atlas, Cloth(column));
            else
                bake::paintFace(atlas, Color::hex(kSkinTones[column % tones]), row == kWomenRow, column >= tones);
            cairo_restore(atlas.cairo());
        }
    }
    atlas.save("people/atlas");
}
