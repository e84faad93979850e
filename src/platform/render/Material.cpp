/*
 * Finds shaders by name, sorts them into opaque and not, and makes materials.
 */
#include "platform/render/Material.h"

namespace vantor {

// The name must match exactly, including case; an unknown one gives an empty result, which leaves
// the fallback to the caller.
std::optional<Shader> findShader(std::string_view name) {
    constexpr std::pair<std::string_view, Shader> kNames[] = {
        {"Diffuse", Shader::Lit},
        {"Transparent/Cutout/Diffuse", Shader::Cutout},
        {"Transparent/Diffuse", Shader::Blended},
        {"Self-Illumin/Diffuse", Shader::SelfLit},
        {"Standard", Shader::Glossy},
        {"Transparent/Standard", Shader::Glass},
        {"Unlit/Texture", Shader::Unlit},
        {"Unlit/Transparent", Shader::UnlitBlended},
        {"Particles/Additive", Shader::Additive},
        {"Projector/Light", Shader::LightPool},
        {"Water", Shader::Water},
        {"Skybox", Shader::Skybox},
    };
    for (const auto& [known, shader] : kNames)
        if (known == name) return shader;
    return {};
}

// Cutout counts as opaque, since its surface is either there or a hole and needs no blending. A
// shader that is not listed here, such as a newly added one, counts as not opaque.
bool isOpaque(Shader shader) {
    switch (shader) {
    case Shader::Lit:
    case Shader::Cutout:
    case Shader::SelfLit:
    case Shader::Glossy:
    case Shader::Unlit: return true;
    default: return false;
    }
}

// The other fields keep the defaults of Material.
MaterialPtr makeMaterial(Shader shader, Color color, TexturePtr texture) {
    return std::make_shared<Material>(Material{.shader = shader, .texture = std::move(texture), .color = color});
}

} // namespace vantor
