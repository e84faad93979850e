#pragma once

#include "platform/render/device/Device.h"
#include "platform/render/passes/View.h"

namespace vantor {

/// Makes `texture` a render target of that size, keeping it if it already is.
Texture& sizedTarget(TexturePtr& texture, glm::ivec2 size, int samples = 0);

/// Applies the effects of a camera's object to its picture.
class PostPass {
public:
    explicit PostPass(Device& device) : device_(device) {}

    /// Draws what the effects need besides the picture itself.
    void prepare(const View& view, const std::vector<VisibleItem>& items, Texture& scene);
    /// Draws the finished picture over the current target.
    void present();

private:
    Texture& blur(Texture& source, float threshold, int rounds, TexturePtr (&pair)[2]);
    void prepareOcclusion(View view, const std::vector<VisibleItem>& items, float radius, float intensity);

    Device& device_;
    Texture* picture_ = nullptr;
    unsigned features_ = 0;
    Vec4 settings_;
    TexturePtr blurred_[2];
    TexturePtr occlusionBlurred_[2];
    TexturePtr depth_;
    TexturePtr occlusion_;
};

} // namespace vantor
