#include "platform/render/passes/DepthPass.h"

#include "platform/render/Frustum.h"
#include "platform/scene/Faults.h"

namespace vantor {
namespace {

constexpr float kShadowDepthRange = 500;
/// The map is finer for covering less; beyond this a shadow would be too coarse to be worth drawing.
constexpr float kLongestShadowDistance = 150;
/// How much further down than its caster's foot a shadow may fall, over a kerb or down a slope.
constexpr float kShadowDrop = 10;
/// A lower sun counts as this high, which bounds how far a shadow reaches.
constexpr float kLowestSun = 0.1f;

bool isSolid(const Material& material) {
    const Shader shader = material.shader;
    return material.decalLevel == 0 &&
           (shader == Shader::Lit || shader == Shader::Cutout || shader == Shader::SelfLit ||
            shader == Shader::Glossy || shader == Shader::Unlit);
}

} // namespace

unsigned skinFeature(const Renderer& renderer) {
    if (renderer.mesh()->skin.empty()) return 0;
    const auto* skinned = dynamic_cast<const SkinnedRenderer*>(&renderer);
    return skinned && !skinned->bones.empty() ? unsigned(Feature::Skinned) : 0;
}

void setPose(Program& program, const View& view, const Renderer& renderer) {
    program.set(Uniform::world, view.relativeWorld(renderer.object()));
    if (!skinFeature(renderer)) return;
    const auto& bones = static_cast<const SkinnedRenderer&>(renderer).bones;
    program.set(Uniform::bones, std::span(&bones[0][0], bones.size() * 4));
}

void drawDepth(Device& device, const View& view, const std::vector<VisibleItem>& items, Texture& target) {
    device.setTarget(&target);
    device.clear(Color::white());
    const Mat4 viewProjection = view.viewProjection();
    const Vec4 depthPlane = transpose(view.rotation)[2] / view.range;
    for (const VisibleItem& item : items) {
        const Material& material = *item.renderer->sharedMaterial();
        if (!isSolid(material)) continue;
        const bool cutout = material.shader == Shader::Cutout;
        Program& program = device.use(ShaderFile::depth, skinFeature(*item.renderer) | (cutout ? Feature::Cutout : 0u));
        program.set(Uniform::viewProjection, viewProjection);
        program.set(Uniform::depthPlane, depthPlane);
        setPose(program, view, *item.renderer);
        if (cutout) device.bind(TextureUnit::mainMap, material.texture.get());
        device.setState({.cull = material.twoSided ? Cull::None : Cull::Back, .depthTest = true, .depthWrite = true});
        device.draw(*item.renderer->mesh(), item.firstIndex, item.indexCount);
    }
}

void ShadowMap::draw(Device& device, const View& viewer, Vec3 towardsSun) {
    const int size = std::clamp(Graphics::quality().shadowMapSize, 256, device.isSoftware() ? 1536 : 4096);
    if (!texture_ || texture_->width() != size) {
        texture_ = Texture::depthTarget(size);
        texture_->options.smooth = false;
    }

    radius_ = 0.6f * clamp(Graphics::quality().shadowDistance, 5, std::min(viewer.range, kLongestShadowDistance));
    const Quat facing = lookRotation(-towardsSun);
    const Vec3 ahead(transpose(viewer.rotation)[2]);
    // Moved by whole texels, or the edges of shadows would crawl as the camera moves.
    const float texel = 2 * radius_ / float(size);
    center_ = facing * (round(conjugate(facing) * (viewer.eye + ahead * radius_ * 0.65f) / texel) * texel);

    Mat4 projection = composeMatrix({0, 0, -1}, {}, {1 / radius_, 1 / radius_, 2 / kShadowDepthRange});
    sunView_ = {.eye = center_ + towardsSun * (kShadowDepthRange / 2),
                .rotation = mat4_cast(conjugate(facing)),
                .projection = projection,
                .layers = viewer.layers,
                .range = kShadowDepthRange,
                .perspective = false};
    auto casters = cull(sunView_, viewer.eye, float(size));
    // Only what can throw a shadow into the view: its bounds, swept away from the sun as far as a shadow of their
    // height can fall, must touch the viewer's frustum.
    const Frustum seen(viewer.projection * viewer.rotation * composeMatrix(-viewer.eye));
    std::erase_if(casters, [&](const VisibleItem& item) {
        if (!item.renderer->castShadows) return true;
        const float reach =
            std::min((item.bounds.size().y + kShadowDrop) / std::max(towardsSun.y, kLowestSun), 2 * radius_);
        Bounds swept = item.bounds;
        swept.include(item.bounds.min - towardsSun * reach);
        swept.include(item.bounds.max - towardsSun * reach);
        return !seen.touches(swept);
    });
    for (const VisibleItem& item : casters)
        if (item.renderer->beforeDraw && !item.renderer->mesh()->skin.empty() && viewer.camera)
            Faults::contain(typeid(*item.renderer), "before draw", [&] { item.renderer->beforeDraw(*viewer.camera); });
    drawDepth(device, sunView_, casters, *texture_);
}

void ShadowMap::apply(Device& device, Program& program, const View& viewer) const {
    const auto size = float(texture_->width());
    program.set(Uniform::shadowMatrix, sunView_.viewProjection() * composeMatrix(viewer.eye - sunView_.eye));
    program.set(Uniform::shadowTexel, {1 / size, 2 * radius_ / size, 0, 0});
    device.bind(TextureUnit::shadowMap, texture_.get());
}

bool ShadowMap::covers(const Bounds& bounds) const { return distanceTo(bounds, center_) < radius_ * 1.6f; }

} // namespace vantor
