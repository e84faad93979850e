/*
 * Bakes three small textures for rain, smoke and glow. The rain is scattered from a fixed seed,
 * while smoke and glow share one round fade with different outer colours.
 */
#include "bake/buses/Artwork.h"
#include "platform/math/Random.h"

namespace vantor::bake {

namespace {

void bakeRain() {
    constexpr int kSize = 512;
    Painter p(kSize, kSize, Color::hex(0xb8c4d0, 0.04f));
    Rng rng(3);
    for (int i = 0; i < 900; ++i) {
        const Vec2 at{rng.range(5.0f, kSize - 5.0f), rng.range(5.0f, kSize - 5.0f)};
        // The cube favours small drops: 0.5 gives a radius of 1.4.
        const float radius = 1.1f + 2.4f * std::pow(rng.value(), 3.0f);
        // A drop shows the world upside down: dark above, sky below.
        p.setGradient(at - Vec2(0, radius), Color::hex(0x20262c, 0.55f), at + Vec2(0, radius),
                      Color::hex(0xffffff, 0.75f));
        p.circle(at, radius);
    }
    p.save("onibus/rain");
}

void bakeSpot(const char* name, Color background, Color outer) {
    Painter p(64, 64, background);
    // Cairo carries the outer colour on past the radius, so glow's corners turn opaque black.
    setRadialGradient(p, {32, 32}, 31, Color::white(), outer);
    flood(p);
    p.save(std::string("onibus/") + name);
}

} // namespace

void bakeEffects() {
    bakeRain();
    bakeSpot("smoke", Color::clear(), Color::white().withAlpha(0));
    bakeSpot("glow", Color::clear(), Color::black());
}

} // namespace vantor::bake
