/*
 * Works out what light and air the surface shader is given for one view. Construction picks the
 * sun, takes ambient light and haze from the environment, and keeps the spot and point lights
 * whose range comes near enough to the view. For one item at a time, `lampsFor` then ranks the
 * kept lamps and copies out the values of the strongest. Lamp positions are stored relative to the
 * view's eye, so a `Lighting` is good for that view alone.
 */
#include "platform/render/passes/Lighting.h"

#include "platform/render/Environment.h"
#include "platform/render/Frustum.h"

namespace vantor {
namespace {

/// Ambient light is held back against the sun, or the sunny and the shaded sides would look alike.
constexpr float kAmbientShare = 0.62f;
/// How far the most distant scenery takes on the horizon's colour before it fades out.
constexpr float kHazeTint = 0.42f;
constexpr float kLampGain = 2;

// Squares each channel to turn a shown colour into an amount of light: 0.5 gives 0.25. Alpha is
// dropped.
Vec3 asLight(Color color) {
    const Vec3 shown(toVec4(color));
    return shown * shown;
}

std::array<Color, 3> ambientColors(Sky& sky) {
    const Environment& air = environment();
    if (air.ambientMode == Environment::Ambient::Flat) return {air.ambientSky, air.ambientSky, air.ambientSky};
    if (air.ambientMode == Environment::Ambient::ThreeColor)
        return {air.ambientSky, air.ambientEquator, air.ambientGround};
    const Sky::Colors colors = sky.colorsOf(air.ambientSource ? air.ambientSource : air.skybox);
    const float gain = air.ambientIntensity;
    return {colors.above * gain, lerp(colors.horizon, colors.above, 0.4f) * gain, colors.below * gain};
}

} // namespace

Lighting::Lighting(const View& view, Sky& sky) {
    for (const Light* light : Light::allRunning()) {
        if (light->type != Light::Type::Directional)
            addLamp(*light, view);
        else if ((light->cullingMask & view.layers) && (!sun || light->intensity > sun->intensity))
            sun = light;
    }
    if (sun) {
        sunDirection = {-sun->object().forward(), sun->shadowStrength};
        // The sun dims as it sets, and lights nothing from below.
        sunColor = Vec4(asLight(sun->color * sun->intensity) * smoothRamp(-0.05f, 0.08f, sunDirection.y), 0);
    }
    const auto colors = ambientColors(sky);
    for (std::size_t i = 0; i < colors.size(); ++i) ambient[i] = Vec4(asLight(colors[i]) * kAmbientShare, 0);

    const Environment& air = environment();
    // The upper bound of 0.9 keeps the divisor `view.range - hazeStart` above zero: with a range
    // of 1000, haze starts at 900 at the latest.
    hazeStart = view.range * (air.haze && view.sky ? clamp(air.hazeStart, 0.05f, 0.9f) : 0.9f);
    // Without haze the last stretch still fades, so that scenery never ends in a hard edge.
    if (view.sky)
        haze = {hazeStart, 1 / (view.range - hazeStart), 1 / view.range, air.haze ? kHazeTint : kHazeTint / 2};
    hazeColor = toVec4(sky.colorsOf(air.skybox).horizon);
}

void Lighting::addLamp(const Light& light, const View& view) {
    const Vec3 position = light.object().position();
    if (!(light.range > 0 && light.intensity > 0) || distance(position, view.eye) > view.range + light.range) return;

    const Vec3 direction = light.object().forward();
    const bool spot = light.type == Light::Type::Spot;
    const float halfCone = clamp(light.spotAngle, 1, 179) * kDegToRad / 2;
    // No cosine falls below -1, so -3 puts every direction inside a point light's cone.
    const float coneEdge = spot ? std::cos(halfCone) : -3;
    Bounds reach{position - light.range, position + light.range};
    if (spot) {
        // A spot of 60 degrees and range 10 spreads 10 * sin(30) = 5 to each side, which gives a
        // tighter box than its whole sphere.
        const float spread = light.range * std::sin(halfCone);
        reach = Bounds{{-spread, -spread, 0}, {spread, spread, light.range}}.transformed(
            composeMatrix(position, light.object().rotation()));
    }
    lamps_.push_back({{Vec4(position - view.eye, 1 / (light.range * light.range)), Vec4(direction, coneEdge),
                       Vec4(asLight(light.color) * light.intensity * kLampGain, spot ? 1.3f / (1 - coneEdge) : 1)},
                      position,
                      reach,
                      light.range,
                      light.intensity,
                      light.cullingMask});
}

int Lighting::lampsFor(const VisibleItem& item, LampValues& values) const {
    if (lamps_.empty()) return 0;
    std::vector<std::pair<float, const Lamp*>> ranked;
    for (const Lamp& lamp : lamps_) {
        const bool overlaps =
            all(lessThan(lamp.reach.min, item.bounds.max)) && all(lessThan(item.bounds.min, lamp.reach.max));
        const float nearness = 1 - distanceTo(item.bounds, lamp.position) / lamp.range;
        // Scores are negative so that the ascending sort puts the strongest first. Nearness 0.6,
        // power 2, range 10 and an item 4 across give -4.8; an item's size counts only up to the
        // lamp's range.
        if (overlaps && nearness > 0 && (lamp.layers & layerBit(item.renderer->object().layer())))
            ranked.emplace_back(-nearness * lamp.power * std::min(lamp.range, length(item.bounds.size())), &lamp);
    }
    std::ranges::sort(ranked);
    const int count = std::min(int(ranked.size()), std::clamp(Graphics::quality().pixelLights, 0, kMaxLamps));
    // A single lamp still selects the shader for two, so the unused places must hold zeros.
    values = {};
    for (int i = 0; i < count; ++i) std::ranges::copy(ranked[i].second->values, values.begin() + 3 * i);
    return count;
}

} // namespace vantor
