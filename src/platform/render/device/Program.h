#pragma once

#include "platform/math/Math.h"

#include <memory>
#include <span>
#include <string>

namespace vantor {

/// Named as in the shaders.
// clang-format off
enum class Uniform {
    world, viewProjection, bones, color, uvTransform, ambient, sunDirection, sunColor, haze, hazeColor, emission, gloss,
    lights, moreLights, shadowMatrix, shadowTexel, waveScale, waveOffset, pixelSize, depthPlane, settings, kCount,
};
enum class TextureUnit { mainMap, emissionMap, reflectionMap, shadowMap };
enum class ShaderFile { surface, depth, flat, reflection, blur, occlusion, present };

/// Each turns on the #define of its name.
namespace Feature {
enum : unsigned {
    Textured = 1 << 0, Cutout = 1 << 1, Blended = 1 << 2, Added = 1 << 3, Unlit = 1 << 4, Glossy = 1 << 5,
    Water = 1 << 6, Planar = 1 << 7, EmissionMap = 1 << 8, Skinned = 1 << 9, Shadows = 1 << 10,
    Antialiased = 1 << 11, Bloom = 1 << 12, Occluded = 1 << 13, Tonemapped = 1 << 14,
    TwoLights = 1 << 15, FourLights = 1 << 16,
};
}
// clang-format on

/// One variant of a shader of data/shaders, with the values of its uniforms.
class Program {
public:
    Program(ShaderFile file, unsigned features, bool embedded);
    ~Program();

    /// A uniform that this variant does not use is ignored.
    void set(Uniform uniform, std::span<const Vec4> values);
    void set(Uniform uniform, Vec4 value) { set(uniform, std::span(&value, 1)); }
    void set(Uniform uniform, const Mat4& matrix) { set(uniform, std::span(&matrix[0], 4)); }

    void bind() const;
    /// Sends the uniforms, if any changed or `all` is set.
    void upload(bool all);

private:
    struct Stage;
    std::unique_ptr<Stage[]> stages_;
};

} // namespace vantor
