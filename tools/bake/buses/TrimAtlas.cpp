// Lenses, fabrics, wheels and the other small surfaces. The lit twin is the light that each region adds.
#include "bake/buses/Artwork.h"
#include "platform/math/Random.h"

namespace vantor::bake {

namespace {

namespace at = trimAtlas;

/// How brightly the saloon's furniture glows while its lamps are on.
constexpr float kSaloonGlow = 0.28f;

// The generator is seeded with `count`, so a region gets the same speckles at each bake, and
// changing the count changes the whole pattern. Levels stay within `spread` of `level`: the
// floor's 0.75 and 0.22 give greys from 0.53 to 0.97.
void speckle(Painter& p, const AtlasRegion& region, float level, float spread, int count, float size) {
    const InRegion in(p, region);
    Rng rng(count);
    flood(p, Color::grey(level));
    for (int i = 0; i < count; ++i) {
        p.setColor(Color::grey(level + rng.range(-spread, spread)));
        p.rect({rng.range(0.0f, in.size.x), rng.range(0.0f, in.size.y)}, Vec2(size));
    }
}

void fabric(Painter& p) {
    speckle(p, at::fabric, 0.8f, 0.08f, 9000, 2);
    // `speckle` opened and closed its own `InRegion`, so the region has to be entered again before
    // drawing in its coordinates.
    const InRegion in(p, at::fabric);
    Rng rng(7);
    for (int i = 0; i < 150; ++i) {
        p.setColor(Color::grey(rng.chance(0.5f) ? 1 : 0.58f));
        const float start = rng.range(0.0f, 360.0f);
        // The largest arc reaches 9 plus half the 2.2 stroke from its centre, so across the region
        // the motifs span about 45.9 to 210.1 and keep between the seams at 44 and 212.
        arc(p, {rng.range(56.0f, 200.0f), rng.range(0.0f, 256.0f)}, rng.range(4.0f, 9.0f), start, start + 130, 2.2f);
    }
    p.setColor(Color::black().withAlpha(0.25f));
    // The side bands are a wash over the weave, not a repaint: black at 0.25 takes a grey of 0.8
    // to 0.6, and the speckles still show through.
    for (float x : {0.0f, 212.0f}) p.rect({x, 0}, {44, 256});
    for (float x : {44.0f, 212.0f}) p.line({x, 0}, {x, 256}, 3);
}

// Each bar fills half a pitch and starts a quarter pitch down. With a pitch of 12 the bars cover 3
// to 9, 15 to 21 and so on, with dark gaps of 6 between them. The gradient is tied to fixed
// points, so it must be set again for each bar.
void slats(Painter& p, const AtlasRegion& region, float pitch, Color bar) {
    const InRegion in(p, region);
    flood(p, Color::hex(0x08090a));
    for (float y = pitch / 4; y < in.size.y; y += pitch) {
        p.setGradient({0, y}, bar, {0, y + pitch / 2}, bar * 0.35f);
        p.rect({0, y}, {in.size.x, pitch / 2});
    }
}

void vent(Painter& p) {
    slats(p, at::vent, 12, Color::grey(0.42f));
    const InRegion in(p, at::vent);
    p.setColor(Color::grey(0.2f));
    // The uprights go on after `slats`, which floods the region and would wipe them out.
    for (float x : {0.0f, 61.0f, 122.0f}) p.rect({x, 0}, {6, 64});
}

void treadPlate(Painter& p) {
    const InRegion in(p, at::treadPlate);
    flood(p, Color::grey(0.62f));
    p.setColor(Color::grey(0.92f));
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 10; ++column) {
            const Vec2 centre{float(column) * 26 + 13, float(row) * 8 + 4};
            // The sign of the slope follows the parity of row plus column, so each lug leans
            // against its neighbours. The first runs from (4, 6.5) to (22, 1.5).
            const Vec2 half{9, (row + column) % 2 ? 2.5f : -2.5f};
            p.line(centre - half, centre + half, 2);
        }
    }
}

void curtain(Painter& p) {
    const InRegion in(p, at::curtain);
    for (float x = 0; x < in.size.x; x += 16) {
        // Each fold fades from white to mid grey over 16 pixels and the next starts at white
        // again; that jump is what reads as a crease.
        p.setGradient({x, 0}, Color::white(), {x + 16, 0}, Color::grey(0.5f));
        p.rect({x, 0}, {16, in.size.y});
    }
}

void tread(Painter& p) {
    const InRegion in(p, at::tread);
    flood(p, Color::hex(0x2b2b2d));
    p.setColor(Color::hex(0x0e0e0f));
    // Four grooves, 12 apart and even about x = 64.
    for (float x : {46.0f, 58.0f, 70.0f, 82.0f}) p.line({x, 0}, {x, 256}, 3);
}

// Painted from the tyre inwards, each disc covering the middle of the one before, so the order
// matters. The radii keep the parts apart: the hub ends at 27, the nuts span about 32 to 40, the
// holes 49 to 63, and the face ends at 71.
void wheel(Painter& p, const AtlasRegion& region, Color hub) {
    const InRegion in(p, region);
    const Vec2 c = in.middle;
    setRadialGradient(p, c, 128, Color::hex(0x3d3d40), Color::hex(0x232325));
    flood(p);
    p.setColor(Color::hex(0x171718));
    for (float radius : {84.0f, 116.0f}) arc(p, c, radius, 0, 360, 2);
    p.setColor(Color::hex(0x4a4a4d));
    // Two opposite runs of six short dashes, 5 degrees long with gaps of 3, stand in for lettering
    // on the tyre wall. The first run covers 10 to 15, 18 to 23 and so on up to 55, between the
    // two rings.
    for (float start : {10.0f, 190.0f}) {
        for (float step = 0; step < 48; step += 8) arc(p, c, 101, start + step, start + step + 5, 7);
    }
    p.setColor(Color::hex(0xeef0f3));
    p.circle(c, 77);
    setRadialGradient(p, c, 71, Color::hex(0xffffff), Color::hex(0x9da2a9));
    p.circle(c, 71);
    for (float degrees = 0; degrees < 360; degrees += 36) {
        p.setColor(Color::hex(0x141416));
        p.circle(onDial(c, 56, degrees), 7);
        p.setColor(Color::hex(0x55585e));
        // Turned by half of the 36 degree step, so that each nut sits between two holes.
        p.circle(onDial(c, 36, degrees + 18), 4.2f);
        p.setColor(Color::white());
        p.circle(onDial(c, 36, degrees + 18), 2.2f);
    }
    setRadialGradient(p, c, 27, hub, hub * 0.55f);
    p.circle(c, 27);
}

void roofUnit(Painter& p) {
    const InRegion in(p, at::roofUnit);
    flood(p, Color::hex(0xe9eaec));
    // The fans span x from 96 to 160, which leaves room for the slots at 14 to 68 and 188 to 242.
    for (float y : {50.0f, 128.0f, 206.0f}) {
        p.setColor(Color::hex(0x2a2c30));
        p.circle({128, y}, 32);
        p.setColor(Color::hex(0x9a9da3));
        for (float radius : {8.0f, 16.0f, 24.0f}) arc(p, {128, y}, radius, 0, 360, 2);
    }
    p.setColor(Color::hex(0x6f7279));
    for (float y = 20; y < 240; y += 9) {
        for (float x : {14.0f, 188.0f}) p.rect({x, y}, {54, 4});
    }
}

// Sizes are fractions of the region's height, so one layout serves regions of different shapes.
// The band takes the top 0.28 with the heading at its middle, 0.14; the text sits at 0.64, the
// middle of what remains. Only the text is squeezed to the width.
void label(Painter& p, const AtlasRegion& region, Color paper, Color band, const char* heading, const char* text) {
    const InRegion in(p, region);
    flood(p, paper);
    p.setColor(band);
    p.rect({}, {in.size.x, in.size.y * 0.28f});
    p.setColor(Color::white());
    p.text(heading, {in.middle.x, in.size.y * 0.14f}, {.size = in.size.y * 0.18f});
    p.setColor(Color::hex(0x15161a));
    p.text(text, {in.middle.x, in.size.y * 0.64f}, {.size = in.size.y * 0.56f, .maxWidth = in.size.x * 0.9f});
}

void badge(Painter& p) {
    const InRegion in(p, at::badge);
    flood(p, Color::hex(0x17191d));
    p.setGradient({0, 0}, Color::white(), {0, 64}, Color::hex(0x8a9099));
    // A road running to the horizon, under the sun.
    p.circle({32, 18}, 9);
    // The gap between the two halves, 2 wide at the top and 8 at the bottom, lets the dark ground
    // show as the road's centre line.
    p.polygon({{28, 31}, {31, 31}, {28, 56}, {13, 50}});
    p.polygon({{33, 31}, {36, 31}, {51, 50}, {36, 56}});
}

void serviceUnit(Painter& p) {
    const InRegion in(p, at::serviceUnit);
    flood(p, Color::grey(0.45f));
    for (float x : {20.0f, 48.0f, 80.0f, 108.0f}) {
        // The two middle circles, at 48 and 80, are dark and the outer two light.
        p.setColor(Color::grey(x > 30 && x < 100 ? 0.12f : 0.95f));
        p.circle({x, 32}, 11);
    }
}

void surfaces(Painter& p) {
    // This must come first: it covers the atlas, and whatever no later call paints stays white.
    flood(p, Color::white());
    fabric(p);
    speckle(p, at::floor, 0.75f, 0.22f, 7000, 1.6f);
    speckle(p, at::grain, 0.93f, 0.05f, 60000, 1.4f);
    slats(p, at::grille, 21, Color::grey(0.34f));
    vent(p);
    treadPlate(p);
    curtain(p);
    tread(p);
    wheel(p, at::frontWheel, Color::hex(0xf2f4f7));
    wheel(p, at::rearWheel, Color::hex(0x55585e));
    roofUnit(p);
    label(p, at::numberPlate, Color::hex(0xf4f4f2), Color::hex(0x1d3f9a), "BRASIL", "VTB 2E26");
    label(p, at::notice, Color::hex(0xf4f4f2), Color::hex(0x1f7a4a), "SEJA BEM-VINDO", "Boa viagem!");
    badge(p);
    serviceUnit(p);
}

// The shade runs from the full colour in the middle to 0.62 of it at radius 76. In a region of 128
// by 64 the corners are about 71.6 away, so they stop just short of the darkest tone.
void lens(Painter& p, const AtlasRegion& region, Color colour) {
    const InRegion in(p, region);
    setRadialGradient(p, in.middle, 76, colour, colour * 0.62f);
    flood(p);
    p.setColor(Color::black().withAlpha(0.16f));
    for (float x = 0; x < in.size.x; x += 16) p.line({x, 0}, {x, 64}, 2);
    for (float y = 0; y < in.size.y; y += 16) p.line({0, y}, {128, y}, 1);
}

void headlamp(Painter& p, bool lit) {
    const InRegion in(p, at::headlamp);
    // The lit twin holds only light, so the bowl and glass are left out and the region is one even
    // glow.
    if (lit) return flood(p, Color::hex(0xfff4dc));
    p.setGradient({0, 0}, Color::hex(0x70767e), {0, 128}, Color::white());
    flood(p);
    p.setColor(Color::hex(0x2a2e34));
    p.circle(in.middle, 44);
    setRadialGradient(p, {54, 50}, 56, Color::hex(0xf4f9ff), Color::hex(0x56697d));
    p.circle(in.middle, 39);
}

// Paints the same regions for both twins. Each one starts with a flood, so in the lit twin the
// lamps replace the dimmed surface under them.
void lamps(Painter& p, bool lit) {
    headlamp(p, lit);
    lens(p, at::amberLens, Color::hex(lit ? 0xffa826 : 0xa86418));
    lens(p, at::redLens, Color::hex(lit ? 0xe02818 : 0x701012));
    lens(p, at::clearLens, Color::hex(lit ? 0xffffff : 0xa4a8ae));
    {
        // The braces end this `InRegion` before the next one begins.
        const InRegion in(p, at::ceilingLamp);
        flood(p, Color::hex(lit ? 0xf0f6ff : 0xb8bcc2));
    }
    {
        const InRegion in(p, at::stopRequest);
        flood(p, Color::hex(lit ? 0x200400 : 0x140c0c));
        p.setColor(Color::hex(lit ? 0xff4020 : 0x3c1c1a));
        p.text("PARADA SOLICITADA", in.middle, {.size = 40, .maxWidth = 236});
    }
    const InRegion in(p, at::validator);
    // Black adds no light, so when lit only the screen and the symbol glow.
    flood(p, Color::hex(lit ? 0x000000 : 0x1a1c20));
    p.setColor(Color::hex(lit ? 0x58b070 : 0x2c3a30));
    p.rect({10, 10}, {76, 34}, 4);
    p.setColor(Color::grey(lit ? 0.4f : 0.8f));
    for (float radius : {10.0f, 20.0f, 30.0f}) arc(p, {48, 104}, radius, -50, 50, 4);
}

} // namespace

void bakeTrimAtlas(bool lit) {
    Painter painter(kBusAtlasSize, kBusAtlasSize);
    surfaces(painter);
    // Black at an alpha of 0.72 leaves 0.28 of each colour, so a grey of 0.8 becomes 0.224. It has
    // to fall between the two calls: after the surfaces, to dim them, and before the lamps, which
    // keep their full strength.
    if (lit) flood(painter, Color::black().withAlpha(1 - kSaloonGlow));
    lamps(painter, lit);
    painter.save(lit ? "onibus/trimLit" : "onibus/trim");
}

} // namespace vantor::bake
