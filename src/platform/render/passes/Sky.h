#pragma once

#include "platform/render/device/Device.h"
#include "platform/render/passes/View.h"

namespace vantor {

inline Vec4 toVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// Draws the skybox, and knows the colours that it lends to the haze and to ambient light.
class Sky {
public:
    struct Colors {
        Color above = Color::hex(0x7fa6d6);
        Color horizon = Color::hex(0xb9c8d6);
        Color below = Color::hex(0x6c7a72);
    };

    Sky();
    /// Averages of a skybox; a plain daylight for none.
    Colors colorsOf(const MaterialPtr& skybox);
    /// Fills whatever lies beyond `radius`, as far as the target's alpha leaves it open.
    void draw(Device& device, const View& view, float radius);

private:
    Mesh dome_;
    std::weak_ptr<Texture> measured_;
    Colors measuredColors_;
};

} // namespace vantor
