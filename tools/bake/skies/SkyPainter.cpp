/*
 * Paints a sky panorama column by column from a Look, which holds the colours and amounts read
 * from the description. Each pixel is built from back to front: clear air with its glow and disc,
 * stars, clouds, the hill ranges from far to near, and haze below the horizon. That order matters,
 * as each layer covers what is already there. The shapes come from fractalNoise, shifted by the
 * Look's offset.
 */
#include "bake/skies/SkyPainter.h"

#include "platform/math/Panorama.h"
#include "platform/math/Random.h"

namespace vantor::bake {
namespace {

constexpr int kWidth = 3072;
constexpr int kHeight = 512;
constexpr int kRanges = 4;
/// Where the maps' sun stands.
const Vec3 kTowardsSun = fromEuler({48, -128, 0}) * -kForward;
// Shares the sun's heading and differs only in the first angle.
const Vec3 kTowardsMoon = fromEuler({22, -128, 0}) * -kForward;

// Stars and moon have defaults, so a day sky can leave them out. The other entries are read
// without one.
struct Look {
    explicit Look(const Json& j, int seed)
        : zenith(j["zenith"].color()), horizon(j["horizon"].color()), glow(j["glow"].color()),
          cloud(j["cloud"].color()), shade(j["shade"].color()), near(j["near"].color()), far(j["far"].color()),
          clouds(j["clouds"].number()), puff(j["puff"].number()), cirrus(j["cirrus"].number()),
          hills(j["hills"].number()), stars(j["stars"].number(0)), moon(j["moon"].flag(false)),
          offset(float(seed) * 37.7f, float(seed) * 11.3f) {}

    Color zenith, horizon, glow, cloud, shade, near, far;
    float clouds, puff, cirrus, hills, stars;
    bool moon;
    Vec2 offset; ///< Into the noise, so that no two skies share their shapes.
};

/// About -0.5..0.5. A fractional number of octaves fades the last one in.
float fractalNoise(Vec2 at, float octaves) {
    float sum = 0;
    // With 4.3 octaves, four count in full and the fifth at 0.3 of its weight, so detail can vary
    // over the sky without a visible step.
    for (float weight = 0.75f; octaves > 0; octaves -= 1, weight *= 0.52f) {
        sum += (perlinNoise(at.x, at.y) - 0.5f) * weight * std::min(octaves, 1.0f);
        // Makes the next octave about 2.08 times finer and turns it by some 35 degrees, so that
        // the noise grids don't line up. The shift keeps the octaves from sharing an origin.
        at = Vec2(at.x * 1.7f - at.y * 1.2f, at.x * 1.2f + at.y * 1.7f) + 5.3f;
    }
    return sum;
}

Color clearSky(const Look& look, Vec3 direction) {
    // All horizon colour at height 0, falling to about 1.5 percent of it at the zenith.
    const Color air = lerp(look.zenith, look.horizon, std::exp(-std::max(direction.y, 0.0f) * 4.2f));
    const float gap = distance(direction, look.moon ? kTowardsMoon : kTowardsSun);
    const Color lit = lerp(air, look.glow, 0.75f * std::exp(-gap * 4.5f));
    // The sun is left out of starry skies and of those at least three quarters clouded; the moon
    // is drawn regardless.
    const bool hasDisc = look.moon || (look.stars == 0 && look.clouds < 0.75f);
    return hasDisc ? lerp(lit, Color::hex(0xfffdf2), smoothRamp(0.03f, look.moon ? 0.025f : 0.018f, gap)) : lit;
}

Color addClouds(const Look& look, Vec3 direction, Color sky) {
    // Also keeps the division below away from a height of -0.16, where it would be by zero.
    if (direction.y <= 0) return sky;
    // A layer that curves down to the horizon, as the real one does.
    const Vec2 overhead = Vec2(direction.x, direction.z) / (direction.y + 0.16f);
    // Near the horizon the layer is squeezed into fine noise, so it fades in over the first 0.12
    // of height.
    const float presence = smoothRamp(0, 0.12f, direction.y);
    if (look.cirrus > 0) {
        // Sampling far faster along one axis than the other draws the noise out into streaks.
        const float streaks =
            fractalNoise(Vec2(overhead.x * 0.5f + overhead.y * 0.3f, overhead.y * 2.4f) + look.offset, 5);
        sky = lerp(sky, look.cloud, smoothRamp(-0.05f, 0.4f, streaks) * look.cirrus * 0.75f * presence);
    }
    if (look.clouds <= 0) return sky;

    const Vec2 at = overhead * 1.15f / look.puff - look.offset;
    // More cloud means a lower bar for the noise: 0.26 at none, -0.02 at half, -0.3 at full cover.
    const float threshold = lerp(0.26f, -0.3f, look.clouds);
    const float depth = fractalNoise(at, lerp(4, 6.5f, direction.y * 3)) - threshold;
    if (depth <= 0) return sky;
    // Cloud between this spot and the zenith shades it, which gives bright tops and grey bases.
    const float above = fractalNoise(at - normalized(overhead) * 0.16f, 4) - threshold;
    // A negative threshold raises both terms across the sky. The last term takes part of that
    // back, so an overcast sky still has lighter places.
    const float thickness = clamp01(above * 2.4f + depth * 0.6f - std::max(-threshold, 0.0f) * 1.6f);
    const Color body = lerp(look.horizon, lerp(look.cloud, look.shade, thickness), 0.35f + direction.y * 3.5f);
    return lerp(sky, body, smoothRamp(0, 0.085f, depth) * presence);
}

/// The sine of a range's elevation at a compass direction; range 0 is the farthest.
float crestOf(const Look& look, int range, Vec2 compass) {
    // The compass direction runs round a circle in the noise, so the crest joins up where the
    // picture's ends meet. Nearer ranges take a larger circle and get more peaks.
    const Vec2 at = compass * (1.7f + 0.9f * float(range)) + look.offset + float(range) * 19.1f;
    // From 1 for the farthest range down to 0.25 for the nearest, which lets the far ones show
    // above.
    const float share = 1 - float(range) / kRanges;
    return look.hills * share * std::max(0.062f + 0.125f * fractalNoise(at, 6), 0.004f);
}

Color hillColor(const Look& look, int range, Vec2 compass, float height, float crest) {
    const float nearness = float(range) / (kRanges - 1);
    const Vec2 slope = compass * (22 + height * 130) + height * 45 + look.offset + float(range) * 7;
    const Color rock = lerp(look.far, look.near, nearness) * (1 + fractalNoise(slope, 3) * lerp(0.08f, 0.2f, nearness));
    // Mist lies in the valleys.
    return lerp(rock, lerp(look.horizon, look.near, 0.3f), 0.5f * smoothRamp(0, 0.05f, crest - height));
}

void paintColumn(const Look& look, int x, Picture& picture) {
    const float u = (float(x) + 0.5f) / kWidth;
    const Vec2 compass{std::sin(2 * kPi * u), std::cos(2 * kPi * u)};
    float crests[kRanges];
    for (int range = 0; range < kRanges; ++range) crests[range] = crestOf(look, range, compass);
    // Each column has its own generator, so its stars don't depend on which columns were painted
    // before.
    Rng stars(std::uint64_t(x) * 977 + std::uint64_t(look.offset.x));

    for (int y = 0; y < kHeight; ++y) {
        constexpr float kEdge = 0.0012f;
        const Vec3 direction = Panorama::directionAt({u, (float(y) + 0.5f) / kHeight});
        Color color = clearSky(look, direction);
        // The chance falls towards the zenith, where the panorama's columns crowd together. Stars
        // come before the clouds so that clouds can hide them.
        if (look.stars > 0 && stars.chance(look.stars * 0.0012f * (1 - direction.y)))
            color = lerp(color, Color::white(), stars.range(0.15f, 0.9f) * smoothRamp(0, 0.25f, direction.y));
        color = addClouds(look, direction, color);
        for (int range = 0; range < kRanges; ++range)
            if (const float cover = smoothRamp(kEdge, -kEdge, direction.y - crests[range]); cover > 0)
                color = lerp(color, hillColor(look, range, compass, direction.y, crests[range]), cover);
        // Under the horizon is only haze, which land and sea alike can fade into.
        color = lerp(color, lerp(lerp(look.far, look.near, 0.3f), look.horizon, 0.2f),
                     smoothRamp(0.022f, -0.004f, direction.y));
        picture.at(x, y) = Color32::from(color);
    }
}

} // namespace

Picture paintSky(const Json& description, int seed) {
    const Look look(description, seed);
    Picture picture(kWidth, kHeight);
    for (int x = 0; x < kWidth; ++x) paintColumn(look, x, picture);
    return picture;
}

} // namespace vantor::bake
