#pragma once

#include "platform/render/device/Device.h"
#include "platform/render/passes/View.h"

namespace vantor {

/// Gives a skinned renderer's bones to the program that `skinFeature` chose.
unsigned skinFeature(const Renderer& renderer);
void setPose(Program& program, const View& view, const Renderer& renderer);

/// Draws the depth of the opaque items, as a share of the view's range.
void drawDepth(Device& device, const View& view, const std::vector<VisibleItem>& items, Texture& target);

/// The sun's shadows round a camera.
class ShadowMap {
public:
    void draw(Device& device, const View& viewer, Vec3 towardsSun);
    void apply(Device& device, Program& program, const View& viewer) const;
    bool covers(const Bounds& bounds) const;
    void release() { texture_.reset(); }

private:
    TexturePtr texture_;
    View sunView_;
    Vec3 center_;
    float radius_ = 0;
};

} // namespace vantor
