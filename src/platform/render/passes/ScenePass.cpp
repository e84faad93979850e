/*
 * Draws the scene as one view sees it, and keeps the two pictures that shiny things reflect.
 * `draw` culls, runs the renderers' hooks, sorts what is left, works out light and shadows, and
 * then draws opaque items, sky and blended items in that order. `drawItem` gathers feature bits
 * that choose both the shader program and the textures to bind. `updateReflections` runs before
 * the frame's cameras are drawn: it repaints both pictures when the skybox changes, and renews the
 * probe's surroundings one side at a time through the same `draw`.
 */
#include "platform/render/passes/ScenePass.h"

#include "platform/engine/FrameNotes.h"
#include "platform/render/Effects.h"
#include "platform/render/Environment.h"
#include "platform/render/Frustum.h"
#include "platform/scene/Faults.h"

namespace vantor {
namespace {

constexpr int kReflectionSize = 256;
constexpr int kProbeSideSize = 128;
constexpr int kProbeSides = 4;
constexpr float kProbeCarrierReach = 14;
constexpr float kLightPoolGlow = 0.22f;

struct ShaderTraits {
    unsigned features = 0;
    Blend blend = Blend::None;
};

// The blend chosen here also decides when an item is drawn and whether it writes depth:
// `Blend::None` means opaque. Water is therefore opaque unless its edges blend. `Lit` and
// `SelfLit` both come out without features; `drawItem` tells them apart through the ambient light.
ShaderTraits traitsOf(const Material& material) {
    switch (material.shader) {
    case Shader::Cutout: return {Feature::Cutout};
    case Shader::Blended: return {Feature::Blended, Blend::Alpha};
    case Shader::Glossy: return {Feature::Glossy};
    case Shader::Glass: return {Feature::Glossy | Feature::Blended, Blend::Alpha};
    case Shader::Unlit:
    case Shader::Skybox: return {Feature::Unlit};
    case Shader::UnlitBlended: return {Feature::Unlit | Feature::Blended, Blend::Alpha};
    case Shader::Additive: return {Feature::Unlit | Feature::Added, Blend::Add};
    case Shader::LightPool: return {Feature::Unlit | Feature::Added, Blend::Brighten};
    case Shader::Water:
        return material.water.edgeBlend ? ShaderTraits{Feature::Water | Feature::Blended, Blend::Alpha}
                                        : ShaderTraits{Feature::Water};
    default: return {};
    }
}

// Must agree with the first value of `drawOrder`, because `draw` finds the end of the opaque items
// by bisecting the sorted list with this test.
bool drawsOpaque(const VisibleItem& item) { return traitsOf(*item.renderer->sharedMaterial()).blend == Blend::None; }

/// Opaque things go front to back, so that what they hide is never shaded, and blended things back to front.
/// Water and decals come between the two, lowest first. Of each opaque level, what shows a camera's picture comes
/// first: a software rasteriser may first finish all it was given, which is least at the start.
auto drawOrder(const VisibleItem& item, Vec3 eye) {
    const Material& material = *item.renderer->sharedMaterial();
    const float toCenter = distance(item.bounds.center(), eye);
    const std::uint64_t id = item.renderer->id();
    // Keys compare from left to right. The second value is 0 for plain surfaces, 1 for cutouts, 2
    // for plain decals of level 1, and so on. An item at distance 20 whose centre is 30 away sorts
    // as 23. The id settles ties between renderers, so that their order doesn't change from frame
    // to frame.
    if (drawsOpaque(item))
        return std::tuple(0, material.decalLevel * 2 + (material.shader == Shader::Cutout),
                          !(material.texture && material.texture->isRenderTarget()), item.distance + toCenter * 0.1f,
                          id);
    // The distance is negated so that the farthest comes first. Within the water and decal group
    // the level counts before it.
    return std::tuple(material.decalLevel > 0 || material.shader == Shader::Water ? 1 : 2, material.decalLevel, false,
                      -toCenter, id);
}

void sortForDrawing(std::vector<VisibleItem>& items, Vec3 eye) {
    // Keys are worked out once per item, not at each comparison. `items[0]` only names a type here
    // and is never evaluated, so an empty list is fine.
    std::vector<std::pair<decltype(drawOrder(items[0], eye)), VisibleItem>> keyed;
    for (const VisibleItem& item : items) keyed.emplace_back(drawOrder(item, eye), item);
    std::ranges::sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

Vec4 emissionOf(const Material& material) {
    if (!material.emissionEnabled) return {};
    // The colour counts as light, so grey is well under half of white and a dim lamp stays apart from a lit one.
    const Vec3 shown(toVec4(material.emissionColor));
    // Raises each channel to the power 1.5, so 0.25 becomes 0.125 while 1 stays 1. The `abs` keeps
    // the root defined for a negative channel, whose sign survives.
    return {shown * sqrt(abs(shown)) * material.emissionScale, 0};
}

} // namespace

ScenePass::ScenePass(Device& device)
    : device_(device), skyReflection_(Texture::renderTarget(kReflectionSize, kReflectionSize)),
      probeReflection_(Texture::renderTarget(kReflectionSize, kReflectionSize)),
      probeSide_(Texture::renderTarget(kProbeSideSize, kProbeSideSize)) {}

// Returns the items as they were drawn, filtered and sorted; the main view's go on to
// `PostPass::prepare`.
std::vector<VisibleItem> ScenePass::draw(const View& view, Texture& target, bool withShadows) {
    auto items = [&] {
        const FrameNotes::Span span("cull");
        return cull(view, view.eye, float(target.height()));
    }();
    // These may draw other views, so they come before anything of this one.
    for (const VisibleItem& item : items)
        if (item.renderer->beforeDraw && view.camera)
            Faults::contain(typeid(*item.renderer), "before draw", [&] { item.renderer->beforeDraw(*view.camera); });
    // What shows the picture being drawn stays out of it, as does what shows its camera's target, into which it may
    // be drawn ahead.
    const Texture* shown = view.camera ? view.camera->target.get() : nullptr;
    const auto showsDrawn = [&](const TexturePtr& texture) {
        return texture && (texture.get() == &target || texture.get() == shown);
    };
    // Runs after the hooks, which may have changed a mesh, material or texture. From here on
    // meshes and materials are used without a null check.
    std::erase_if(items, [&](const VisibleItem& item) {
        const MaterialPtr& material = item.renderer->sharedMaterial();
        return !item.renderer->mesh() || !material || showsDrawn(material->texture) ||
               showsDrawn(material->water.reflection);
    });
    sortForDrawing(items, view.eye);

    const Lighting lighting(view, sky_);
    // A sun at or below the horizon casts no shadows.
    const bool shadows = withShadows && Graphics::quality().shadows && lighting.sun &&
                         lighting.sun->shadows != Light::Shadows::None && lighting.sunDirection.y > 0;
    // The shadow map sets a target of its own, so it must be done before this view's target is
    // set. Only a draw that asked for shadows may release the map: mirrors and probe sides pass
    // false and leave it for the main view.
    if (shadows) {
        const FrameNotes::Span span("shadow map");
        shadowMap_.draw(device_, view, lighting.sunDirection);
    } else if (withShadows) {
        // The map and its depth buffer are the largest of the pictures drawn: a trip without shadows gives them back.
        shadowMap_.release();
    }
    const Context context{view, lighting, view.viewProjection(), 1.0f / Vec2(target.width(), target.height()), shadows};

    device_.setTarget(&target);
    device_.clear(view.sky ? Color::clear() : view.background);
    const auto firstBlended = std::ranges::partition_point(items, drawsOpaque);
    {
        const FrameNotes::Span span("opaque");
        for (auto item = items.begin(); item != firstBlended; ++item) drawItem(*item, context);
    }
    // After the opaque items, so that it fills only what they left open, and before the blended
    // ones, which need it behind them.
    if (view.sky) sky_.draw(device_, view, lighting.hazeStart);
    const FrameNotes::Span span("blended");
    for (auto item = firstBlended; item != items.end(); ++item) drawItem(*item, context);
    return items;
}

void ScenePass::drawItem(const VisibleItem& item, const Context& context) {
    const Renderer& renderer = *item.renderer;
    const Material& material = *renderer.sharedMaterial();
    const Lighting& lighting = context.lighting;
    const Vec4 emission = emissionOf(material);
    auto [features, blend] = traitsOf(material);

    Lighting::LampValues lamps;
    // Unlit materials skip both lamps and shadows.
    if (!(features & Feature::Unlit)) {
        const int count = lighting.lampsFor(item, lamps);
        // One or two lamps share a shader, as do three or four, which keeps the number of programs
        // down.
        if (count > 0) features |= count > 2 ? Feature::FourLights : Feature::TwoLights;
        // Blended items get no shadows, nor do items too far from the middle of the map.
        if (context.shadows && blend == Blend::None && shadowMap_.covers(item.bounds)) features |= Feature::Shadows;
    }
    if (material.texture) features |= Feature::Textured;
    // A black emission would cancel the map, so the cheaper program does.
    if (material.emissionMap && emission != Vec4(0)) features |= Feature::EmissionMap;
    if ((features & Feature::Water) && material.water.reflection) features |= Feature::Planar;

    Program& program = device_.use(ShaderFile::surface, features | skinFeature(renderer));
    setPose(program, context.view, renderer);
    auto ambient = lighting.ambient;
    // The spare fourth component tells the shader that the material is `SelfLit`, which has no
    // feature bit.
    ambient[0].w = material.shader == Shader::SelfLit;
    // `bounce` moves the light from below towards a grey made of the greens of the other two: with
    // 0.3 and 0.2 above, 0.1 below and a bounce of 0.5, the result is 0.3. At 0 nothing changes.
    ambient[2] = glm::mix(ambient[2], Vec4(ambient[0].g + ambient[1].g), material.bounce);
    program.set(Uniform::viewProjection, context.viewProjection);
    program.set(Uniform::ambient, ambient);
    program.set(Uniform::sunDirection, lighting.sunDirection);
    program.set(Uniform::sunColor, lighting.sunColor);
    program.set(Uniform::haze, lighting.haze);
    program.set(Uniform::hazeColor, lighting.hazeColor);
    program.set(Uniform::lights, lamps);
    // The last six of the twelve values, which belong to the third and fourth lamps.
    program.set(Uniform::moreLights, std::span(lamps).last(lamps.size() / 2));
    program.set(Uniform::color, toVec4(material.color));
    program.set(Uniform::uvTransform, Vec4(material.tiling, material.offset));
    program.set(Uniform::emission, emission);

    if (features & (Feature::Textured | Feature::Water)) device_.bind(TextureUnit::mainMap, material.texture.get());
    if (features & Feature::EmissionMap) device_.bind(TextureUnit::emissionMap, material.emissionMap.get());
    if (features & Feature::Shadows) shadowMap_.apply(device_, program, context.view);
    if (features & (Feature::Glossy | Feature::Water)) bindReflections(program, item, context);

    // Mirroring swaps front and back faces. A flipped view does so, as does an object with a
    // negative scale on one axis; when both apply they cancel out, hence the comparison.
    const bool insideOut = context.view.flipped != (determinant(glm::mat3(renderer.object().worldMatrix())) < 0);
    const Cull cull = material.twoSided ? Cull::None : insideOut ? Cull::Front : Cull::Back;
    // Blended items are tested against depth but don't write it, or they would hide blended things
    // drawn after them.
    DrawState state{blend, cull, true, blend == Blend::None, material.decalLevel};
    device_.setState(state);
    device_.draw(*renderer.mesh(), item.firstIndex, item.indexCount);
    if (blend != Blend::Brighten) return;

    // Blending can at most double a dark road. This glow adds the rest, and never burns out under headlamps.
    state.blend = Blend::Screen;
    device_.setState(state);
    // The program is still in use with the values of the first draw, so only the colour has to
    // change.
    program.set(Uniform::color, toVec4(material.color * kLightPoolGlow));
    device_.draw(*renderer.mesh(), item.firstIndex, item.indexCount);
}

void ScenePass::bindReflections(Program& program, const VisibleItem& item, const Context& context) {
    const Material& material = *item.renderer->sharedMaterial();
    if (material.shader == Shader::Water) {
        constexpr Vec4 kWaterGloss{0, 1.1f, 180, 0};
        const WaterLook& water = material.water;
        // Positions are relative to the eye, so the eye's own place in the pattern goes into the offset.
        const Vec3 eye = context.view.eye;
        program.set(Uniform::waveScale, water.waveScale4);
        // `fract` drops whole repeats of the pattern, which keeps the offset small and precise far
        // from the origin. An eye at 105 with scale 0.1 and offset 0.2 gives 10.7, which becomes
        // 0.7.
        program.set(Uniform::waveOffset, fract(water.waveOffset + Vec4(eye.x, eye.z, eye.x, eye.z) * water.waveScale4));
        program.set(Uniform::pixelSize, Vec4(context.pixelSize, 0, 0));
        program.set(Uniform::gloss, kWaterGloss);
        // Water without a mirror picture of its own reflects the sky.
        device_.bind(TextureUnit::reflectionMap, (water.reflection ? water.reflection : skyReflection_).get());
        return;
    }
    const ReflectionProbe* probe = ReflectionProbe::current();
    // Measured from the nearest point of the bounds, so a long item counts as near once any part
    // of it is within the radius.
    const bool nearProbe = probe && distanceTo(item.bounds, probe->object().position()) < probe->radius;
    const float glossiness = clamp01(material.glossiness);
    // The third value grows from 4 for a dull surface to 512 for a fully glossy one, doubling with
    // each seventh of glossiness.
    program.set(Uniform::gloss, {clamp01(material.metallic), glossiness, std::exp2(2 + 7 * glossiness), 0});
    device_.bind(TextureUnit::reflectionMap, (nearProbe ? probeReflection_ : skyReflection_).get());
}

void ScenePass::updateReflections(bool mirrorDrawn, bool otherDrawn) {
    // Compares which material is the skybox, not what it looks like, so a new colour on the same
    // material doesn't repaint the maps. The first call paints them even without a skybox.
    if (!reflectedSkybox_ || reflectedSkybox_->lock() != environment().skybox) {
        reflectedSkybox_ = environment().skybox;
        // Measured before the first draw, while the decoded picture is still at hand.
        sky_.colorsOf(environment().skybox);
        paintSkyInto(*skyReflection_);
        // Until its sides have been painted, the probe's map shows plain sky instead of
        // surroundings lit by the former one.
        paintSkyInto(*probeReflection_);
    }
    if (!ReflectionProbe::current()) return;
    // All four sides take 32 frames on a software rasteriser and four otherwise.
    const int framesPerSide = device_.isSoftware() ? 8 : 1;
    const bool due = probeFrames_ % framesPerSide == 0;
    // A mirror is drawn in most frames, so a side waits for a frame without one only so long; but the map in the
    // corner costs more, and comes at most every few frames.
    const int longestWait = otherDrawn ? 2 * framesPerSide : mirrorDrawn ? framesPerSide : 0;
    // The frame count stands still during a wait, so the same side stays due. It is painted in the
    // first frame without another camera picture, or after 8 waits beside a mirror and 16 beside
    // another picture.
    if (due && probeWaits_ < longestWait) {
        ++probeWaits_;
        return;
    }
    // Frame counts 0, 8, 16 and 24 give sides 0 to 3 on a software rasteriser.
    if (due) paintProbeSide(probeFrames_ / framesPerSide);
    probeWaits_ = 0;
    probeFrames_ = (probeFrames_ + 1) % (framesPerSide * kProbeSides);
}

// Without a skybox the map is filled from the default horizon colour, with no texture bound.
void ScenePass::paintSkyInto(Texture& map) {
    const MaterialPtr& skybox = environment().skybox;
    device_.setTarget(&map);
    device_.use(ShaderFile::reflection, 0).set(Uniform::color, toVec4(skybox ? skybox->color : Sky::Colors().horizon));
    device_.bind(TextureUnit::mainMap, skybox ? skybox->texture.get() : nullptr);
    device_.fillTarget();
}

// Needs a current probe, which `updateReflections` has checked just before.
void ScenePass::paintProbeSide(int side) {
    constexpr float kNear = 1;
    const ReflectionProbe& probe = *ReflectionProbe::current();
    // At least 28, however short the probe's own reach, so the far plane stays well beyond both
    // the near plane and `skipWithin`.
    const float far = std::max(probe.farClip, 2 * kProbeCarrierReach);
    // Width and height are scaled by 1 and divided by depth, which makes a square view of 90
    // degrees, so four of them close the circle. The third and fourth columns map the near plane
    // to -1 and the far plane to 1.
    Mat4 quarterTurn(1);
    quarterTurn[2] = {0, 0, (far + kNear) / (far - kNear), 1};
    quarterTurn[3] = {0, 0, -2 * far * kNear / (far - kNear), 0};
    const View view{.eye = probe.object().position(),
                    .rotation = mat4_cast(angleAxis(360.0f * float(side) / kProbeSides, kUp)),
                    .projection = quarterTurn,
                    .layers = probe.cullingMask & (Camera::main() ? Camera::main()->cullingMask : kAllLayers),
                    .range = far,
                    .skipWithin = kProbeCarrierReach};
    draw(view, *probeSide_, false);

    // `draw` has changed the target, so the map is set only now. It isn't cleared, because it also
    // holds the other sides.
    device_.setTarget(probeReflection_.get());
    device_.use(ShaderFile::reflection, Feature::Planar).set(Uniform::viewProjection, view.viewProjection());
    device_.bind(TextureUnit::mainMap, probeSide_.get());
    device_.fillTarget();
}

} // namespace vantor
