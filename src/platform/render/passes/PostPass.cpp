/*
 * Turns a camera's drawn picture into the one that is shown, in two steps. `prepare` reads the
 * effects on the camera's object, draws the blurred and occlusion pictures they need, and notes
 * the shader features and settings. `present` then combines it all in one pass over whatever
 * target is set. It relies on the last `prepare`, whose scene texture is kept as a plain pointer
 * and must live until then.
 */
#include "platform/render/passes/PostPass.h"

#include "platform/render/Effects.h"
#include "platform/render/passes/DepthPass.h"

namespace vantor {
namespace {

constexpr float kOcclusionRange = 60;
constexpr float kGradedSaturation = 1.08f;
constexpr float kGradedVignette = 0.22f;

template <class Effect> const Effect* activeEffect(const View& view) {
    const auto effect = view.camera->object().get<Effect>();
    return effect && effect->running() ? effect.get() : nullptr;
}

glm::ivec2 sizeOf(const Texture& texture) { return {texture.width(), texture.height()}; }

Vec4 pixelSizeOf(const Texture& texture) { return {1.0f / Vec2(sizeOf(texture)), 0, 0}; }

} // namespace

// A size of zero becomes 1, so there is a target to draw on even then. A change of size or samples
// replaces the texture, so don't hold on to an earlier reference.
Texture& sizedTarget(TexturePtr& texture, glm::ivec2 size, int samples) {
    size = glm::clamp(size, 1, Picture::kMaxSide);
    if (!texture || sizeOf(*texture) != size || texture->samples() != samples)
        texture = Texture::renderTarget(size.x, size.y, samples);
    return *texture;
}

void PostPass::prepare(const View& view, const std::vector<VisibleItem>& items, Texture& scene) {
    const auto* finish = activeEffect<PostProcessing>(view);
    const auto* correction = activeEffect<ColorCorrection>(view);
    const auto* tonemapping = activeEffect<Tonemapping>(view);
    const auto* bloom = activeEffect<Bloom>(view);

    // Set before any blur, since `blur` takes its size from this picture and not from its source.
    picture_ = &scene;
    features_ = finish || tonemapping ? unsigned(Feature::Tonemapped) : 0;
    settings_ = {bloom ? bloom->intensity : 0,
                 correction ? correction->saturation
                 : finish   ? kGradedSaturation
                            : 1,
                 tonemapping ? tonemapping->exposure : 1, finish ? kGradedVignette : 0};
    // A blurred view ends here without bloom, occlusion or antialiasing, and `present` enlarges
    // the small blurred picture instead of the scene.
    if (activeEffect<Blur>(view)) {
        picture_ = &blur(scene, 0, 2, blurred_);
        return;
    }
    if (activeEffect<Antialiasing>(view) || (finish && finish->antialiasing)) features_ |= Feature::Antialiased;
    if (bloom) {
        features_ |= Feature::Bloom;
        blur(scene, clamp(bloom->threshold, 0, 0.99f), 1, blurred_);
    }
    if (const auto* occlusion = activeEffect<AmbientOcclusion>(view)) {
        features_ |= Feature::Occluded;
        prepareOcclusion(view, items, occlusion->radius, occlusion->intensity);
    }
}

// Each round blurs sideways into `pair[0]`, then upright into `pair[1]`, where the result ends and
// where `present` looks for it. A 1920 by 1080 picture is blurred at 480 by 270. The threshold
// applies to the first pass only, or it would cut the light again.
Texture& PostPass::blur(Texture& source, float threshold, int rounds, TexturePtr (&pair)[2]) {
    Texture* from = &source;
    for (int pass = 0; pass < 2 * rounds; ++pass) {
        Texture& to = sizedTarget(pair[pass % 2], sizeOf(*picture_) / 4);
        const Vec2 step = Vec2(pixelSizeOf(to)) * (pass % 2 ? Vec2(0, 1) : Vec2(1, 0));
        device_.setTarget(&to);
        device_.use(ShaderFile::blur, 0).set(Uniform::settings, Vec4(step, pass == 0 ? threshold : 0, 0));
        device_.bind(TextureUnit::mainMap, from);
        device_.fillTarget();
        from = &to;
    }
    return *from;
}

void PostPass::prepareOcclusion(View view, const std::vector<VisibleItem>& items, float radius, float intensity) {
    Texture& depth = sizedTarget(depth_, sizeOf(*picture_) / 2);
    depth.options.smooth = false;
    // `drawDepth` stores depth as a share of this range, so the shorter range gives finer steps.
    // The view was passed by value for this change.
    view.range = kOcclusionRange;
    auto near = items;
    std::erase_if(near, [](const VisibleItem& item) { return item.distance > kOcclusionRange; });
    drawDepth(device_, view, near, depth);

    device_.setTarget(&sizedTarget(occlusion_, sizeOf(depth)));
    Program& program = device_.use(ShaderFile::occlusion, 0);
    // The third value is the radius as a share of the picture's height at distance 1: radius 0.5
    // with a projection scale of 1 gives 0.25.
    program.set(Uniform::settings, {kOcclusionRange, radius, radius * view.projection[1][1] / 2, intensity});
    program.set(Uniform::pixelSize, pixelSizeOf(depth));
    device_.bind(TextureUnit::mainMap, &depth);
    device_.fillTarget();
    blur(*occlusion_, 0, 1, occlusionBlurred_);
}

void PostPass::present() {
    Program& program = device_.use(ShaderFile::present, features_);
    program.set(Uniform::settings, settings_);
    program.set(Uniform::pixelSize, pixelSizeOf(*picture_));
    device_.bind(TextureUnit::mainMap, picture_);
    // Bloom and occlusion borrow the texture units that emission and shadows use in the scene.
    if (features_ & Feature::Bloom) device_.bind(TextureUnit::emissionMap, blurred_[1].get());
    if (features_ & Feature::Occluded) device_.bind(TextureUnit::shadowMap, occlusionBlurred_[1].get());
    device_.fillTarget();
}

} // namespace vantor
