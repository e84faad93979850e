#pragma once

#include "platform/render/passes/DepthPass.h"
#include "platform/render/passes/Lighting.h"

namespace vantor {

/// Draws the scene as one view sees it: opaque surfaces, then the sky and haze, then blended surfaces.
class ScenePass {
public:
    explicit ScenePass(Device& device);

    /// Gives what it drew.
    std::vector<VisibleItem> draw(const View& view, Texture& target, bool withShadows);
    /// Keeps the reflection maps up with the skybox and the probe. Once a frame. In a frame that draws a mirror, or
    /// another picture such as the map in the corner, a side of the reflection probe that is due may wait a few frames.
    void updateReflections(bool mirrorDrawn, bool otherDrawn);

private:
    struct Context {
        const View& view;
        const Lighting& lighting;
        Mat4 viewProjection;
        Vec2 pixelSize;
        bool shadows;
    };
    void drawItem(const VisibleItem& item, const Context& context);
    void bindReflections(Program& program, const VisibleItem& item, const Context& context);
    void paintSkyInto(Texture& map);
    void paintProbeSide(int side);

    Device& device_;
    Sky sky_;
    ShadowMap shadowMap_;
    TexturePtr skyReflection_;
    TexturePtr probeReflection_;
    TexturePtr probeSide_;
    std::optional<std::weak_ptr<Material>> reflectedSkybox_;
    int probeFrames_ = 0;
    int probeWaits_ = 0; ///< Frames that the side now due has waited.
};

} // namespace vantor
