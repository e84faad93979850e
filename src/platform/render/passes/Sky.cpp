/*
 * Draws the sky as a textured dome round the eye and boils the skybox down to three colours. The
 * dome is built once with unit radius, and each draw scales it. The colours are measured from the
 * texture only when it changes, while the material's tint is applied at each call.
 */
#include "platform/render/passes/Sky.h"

#include "platform/math/Panorama.h"
#include "platform/render/Environment.h"

namespace vantor {
namespace {

// Reads 64 evenly spaced columns, so a picture 2048 wide gives every 32nd. The picture must have
// pixels; the min keeps a height at the edge inside the last row.
Color averageRow(const Picture& panorama, float height) {
    constexpr int kSamples = 64;
    const int y = std::min(int(Panorama::rowOf(height) * float(panorama.height)), panorama.height - 1);
    Vec4 sum;
    for (int i = 0; i < kSamples; ++i) sum += toVec4(panorama.at(i * panorama.width / kSamples, y).toColor());
    return Color{sum.r, sum.g, sum.b} * (1.0f / kSamples);
}

} // namespace

Sky::Sky() {
    constexpr int kColumns = 48;
    constexpr int kRows = 20;
    constexpr float kEdge = 0.002f; // Keeps the filter off the picture's opposite edge.
    // Row -1 points straight down and closes the dome below row 0. A row has 49 vertices, the last
    // at u = 1, so that no quad wraps back across the picture. The first quad uses vertices 0, 49,
    // 50 and 1.
    for (int row = -1; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const Vec2 uv{float(column) / kColumns, float(std::max(row, 0)) / kRows};
            const Vec3 direction = row < 0 ? -kUp : Panorama::directionAt(uv);
            dome_.vertices.push_back({direction, -direction, {uv.x, clamp(uv.y, kEdge, 1 - kEdge)}});
            if (row < 0 || column == 0) continue;
            const auto last = std::uint32_t(dome_.vertices.size() - 1);
            const std::uint32_t below = last - (kColumns + 1);
            dome_.indices.insert(dome_.indices.end(), {below - 1, last - 1, last, below - 1, last, below});
        }
    }
}

Sky::Colors Sky::colorsOf(const MaterialPtr& skybox) {
    if (!skybox) return {};
    if (!skybox->texture) return {skybox->color, skybox->color, skybox->color};
    if (measured_.lock() != skybox->texture) {
        measured_ = skybox->texture;
        skybox->texture->prefetch();
        const Picture panorama = skybox->texture->picture();
        if (!panorama.pixels.empty())
            measuredColors_ = {averageRow(panorama, 0.6f), averageRow(panorama, 0.02f), averageRow(panorama, -0.08f)};
    }
    const Color tint = skybox->color;
    return {measuredColors_.above * tint, measuredColors_.horizon * tint, measuredColors_.below * tint};
}

void Sky::draw(Device& device, const View& view, float radius) {
    const MaterialPtr& skybox = environment().skybox;
    Program& program = device.use(ShaderFile::flat, Feature::Textured);
    program.set(Uniform::viewProjection, view.projection * view.rotation * composeMatrix({}, {}, Vec3(radius)));
    // Without a skybox the dome takes the default horizon colour.
    program.set(Uniform::color, toVec4(skybox ? skybox->color : Colors().horizon));
    device.bind(TextureUnit::mainMap, skybox ? skybox->texture.get() : nullptr);
    // A tilted near plane gives depths that the dome cannot be compared with.
    device.setState({.blend = Blend::Behind, .depthTest = !view.clippedProjection});
    device.draw(dome_);
}

} // namespace vantor
