/*
 * Turns small colour functions of a place in the unit square into pictures and saves them.
 * bakePattern samples such a function at each pixel, and the functions lay wobble, which is tiling
 * noise centred on zero, over shapes cut out with fract. Cell, slab and tile counts are whole
 * numbers, so a picture meets itself when repeated. The rain film is painted with shapes instead,
 * one picture per frame, and its frames agree because each restarts the same random sequence.
 */
#include "bake/common/Bake.h"
#include "bake/scenery/Sheets.h"

namespace vantor::bake {
namespace {

/// A square picture from a function of the place in it, 0..1.
void bakePattern(const std::string& name, int side, const std::function<Color(Vec2)>& colorAt) {
    Picture picture(side, side);
    for (int y = 0; y < side; ++y) {
        // The half moves the sample to the pixel's centre: with 256 pixels the first lies at 1/512
        // and the last at 511/512.
        for (int x = 0; x < side; ++x) picture.at(x, y) = Color32::from(colorAt((Vec2(x, y) + 0.5f) / float(side)));
    }
    savePng("scenery/" + name, picture);
}

float wobble(Vec2 at, int cells, int seed = 0) { return tilingNoise(at, cells, seed) - 0.5f; }

/// Nearly grey: the vertices make it grass, earth or sand.
Color ground(Vec2 at) {
    const float level =
        0.84f + wobble(at, 6) * 0.08f + wobble(at, 20) * 0.1f + wobble(at, 64) * 0.14f + wobble(at, 200) * 0.2f;
    const float warmth = wobble(at, 12, 1) * 0.08f + wobble(at, 48, 1) * 0.06f;
    return {level + warmth, level, level - warmth / 2};
}

Color asphalt(Vec2 at) {
    // Cracks follow the lines where the noise crosses zero, fading out by 0.008 to either side.
    // The second factor keeps them to patches, so much of the surface has none.
    const float crack = smoothRamp(0.008f, 0, std::abs(wobble(at, 5, 2) + wobble(at, 40, 2) * 0.1f)) *
                        smoothRamp(0.1f, 0.3f, wobble(at, 3, 3));
    const float level = 0.45f + wobble(at, 4) * 0.03f + wobble(at, 17) * 0.025f + wobble(at, 110) * 0.035f +
                        wobble(at, 400) * 0.11f - crack * 0.09f;
    return {level, level, level * 1.035f};
}

Color paving(Vec2 at) {
    constexpr float kSlabs = 4;
    const Vec2 inSlab = glm::fract(at * kSlabs);
    // Only the low edges of a slab get a joint; the neighbour's low edge closes the other two
    // sides. A slab is 64 pixels wide here, so the joint is gone after about two.
    const float joint = smoothRamp(0.035f, 0.015f, std::min(inSlab.x, inSlab.y));
    // The floor gives one sampling place per slab, hence one shade for the whole slab.
    const float slab = wobble(glm::floor(at * kSlabs) / kSlabs, 4, 5) * 0.07f;
    return Color::hex(0xbfbab0) * (1 + slab + wobble(at, 9) * 0.08f + wobble(at, 128) * 0.1f - joint * 0.22f);
}

/// Little black and white stones in a band of diamonds.
Color promenade(Vec2 at) {
    // Distance from a diamond's centre, with two diamonds down the picture. At (0.67, 0.25) it is
    // 0.2, inside the dark ring from 0.14 to 0.25; at (0.47, 0.25) it is 0, so light.
    const float diamond = std::abs(at.x - 0.47f) + std::abs(glm::fract(at.y * 2) - 0.5f) * 0.5f;
    const bool dark = (diamond > 0.14f && diamond < 0.25f) || std::abs(at.x - 0.47f) > 0.4f;
    return Color::hex(dark ? 0x6d6a68 : 0xded8ca) * (1 + wobble(at, 64) * 0.24f + wobble(at, 7) * 0.08f);
}

Color track(Vec2 at) {
    // Seven sleepers a picture, each filling the first 0.4 of its stretch, with a darker leading
    // edge up to 0.07.
    const float along = glm::fract(at.y * 7);
    if (std::abs(at.x - 0.5f) < 0.3f && along < 0.4f)
        return Color::hex(0xa8a296) * (along < 0.07f ? 0.6f : 1 + wobble(at, 40) * 0.15f);
    return Color::hex(0x837a70) * (1 + wobble(at, 90) * 0.8f + wobble(at, 8) * 0.12f);
}

/// Clay tiles in light grey, for the vertices to colour.
Color roof(Vec2 at) {
    const Vec2 count(11, 7);
    const Vec2 inTile = glm::fract(at * count);
    const float ridge = 0.62f + 0.38f * std::sqrt(std::sin(inTile.x * kPi));
    const float overlap = lerp(1, 0.7f, smoothRamp(0.8f, 1, inTile.y));
    // Reseeding from the tile's column and row gives all its pixels the same shade. Columns stop
    // at 10, so 31 times the column stays below 977 and no two tiles share a seed.
    const float own = Rng(std::uint64_t(int(at.x * count.x) * 31 + int(at.y * count.y) * 977)).range(0.84f, 1.0f);
    return Color::grey(ridge * overlap * own * (1 + wobble(at, 4) * 0.2f));
}

/// A normal map.
Color waves(Vec2 at) {
    constexpr float kStep = 1.0f / 256;
    const auto height = [](Vec2 p) {
        return tilingNoise(p, 6) + tilingNoise(p, 13, 1) * 0.5f + tilingNoise(p, 29, 2) * 0.2f;
    };
    // The step is one pixel of the 256 that are baked. Reaching past the edge is fine because the
    // noise repeats. Level water comes out as (0.5, 0.5, 1).
    const Vec2 slope = Vec2(height(at) - height(at + Vec2(kStep, 0)), height(at) - height(at + Vec2(0, kStep))) * 12.0f;
    const Vec3 normal = normalized(Vec3(slope, 1)) * 0.5f + 0.5f;
    return {normal.x, normal.y, normal.z};
}

/// Drops that sit for a while, and runs that creep down and come round again by the last frame.
void bakeRainFilm(int frame) {
    constexpr float kSide = 512;
    Painter glass(kSide, kSide, Color::hex(0xaab8c4, 0.13f));
    Rng rng("rain");
    const auto drop = [&](Vec2 at, float radius) {
        glass.setColor(Color::hex(0x202c38, 0.35f));
        glass.circle(at, radius);
        glass.setColor(Color::hex(0xf0f6ff, 0.6f));
        // The highlight reaches 0.3 + 0.6 = 0.9 of the radius, so a dark rim remains below it.
        glass.circle(at + Vec2(0, radius * 0.3f), radius * 0.6f);
    };
    for (int i = 0; i < 1100; ++i) {
        const Vec2 at = Vec2(rng.value(), rng.value()) * kSide;
        const float radius = rng.range(0.7f, 2.0f);
        // Place and radius are drawn even for a hidden drop; skipping the draws would move the
        // drops that follow from frame to frame.
        if ((frame + i) % Atlas::kRainFilmFrames < 7) drop(at, radius);
    }
    for (int i = 0; i < 36; ++i) {
        const Vec2 top = Vec2(rng.value(), rng.value()) * kSide;
        // The remainder counts this run's steps, 7 pixels down for each. It starts again at 0 on a
        // different frame for neighbouring runs, so they don't all restart together.
        const Vec2 head = top + Vec2(rng.range(-0.6f, 0.6f), 7) * float((frame + i) % Atlas::kRainFilmFrames);
        glass.setColor(Color::hex(0xdfe8f4, 0.25f));
        glass.line(top, head, 1.6f);
        drop(head, 2.4f);
    }
    glass.save("scenery/rain-film/" + std::to_string(frame));
}

} // namespace

void bakeSurfaces() {
    bakePattern("ground", 512, ground);
    bakePattern("asphalt", 512, asphalt);
    bakePattern("paving", 256, paving);
    bakePattern("promenade", 256, promenade);
    bakePattern("track", 256, track);
    bakePattern("roof", 256, roof);
    bakePattern("paint", 128,
                [](Vec2 at) { return Color::grey(0.9f + wobble(at, 12) * 0.14f + wobble(at, 64) * 0.16f); });
}

void bakeEffects() {
    bakePattern("waves", 256, waves);
    bakePattern("pool", 128,
                [](Vec2 at) { return Color::grey(std::pow(smoothRamp(0.49f, 0, distance(at, Vec2(0.5f))), 1.4f)); });
    // Noise shifts the distance by at most 0.07, so the puff is clear by 0.49 at the latest, just
    // inside the picture's edge.
    bakePattern("puff", 128, [](Vec2 at) {
        return Color::white().withAlpha(smoothRamp(0.42f, 0.08f, distance(at, Vec2(0.5f)) + wobble(at, 6) * 0.14f));
    });
    for (int frame = 0; frame < Atlas::kRainFilmFrames; ++frame) bakeRainFilm(frame);
}

} // namespace vantor::bake
