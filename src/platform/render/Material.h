#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <memory>
#include <optional>
#include <string>

namespace vantor {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class Shader {
    Lit,          ///< "Diffuse"
    Cutout,       ///< "Transparent/Cutout/Diffuse": lit, with holes where alpha is under a half.
    Blended,      ///< "Transparent/Diffuse": lit, drawn after the opaque ones, no depth write.
    SelfLit,      ///< "Self-Illumin/Diffuse": never darker than its own colour.
    Glossy,       ///< "Standard": lit, with highlights and reflections.
    Glass,        ///< "Transparent/Standard": glossy and blended.
    Unlit,        ///< "Unlit/Texture"
    UnlitBlended, ///< "Unlit/Transparent": also soft shadows on the ground.
    Additive,     ///< "Particles/Additive": glows and beams.
    LightPool,    ///< "Projector/Light": brightens what lies under it, as a lamp would.
    Water,        ///< "Water"
    Skybox,       ///< "Skybox": `texture` is a panorama.
};
std::optional<Shader> findShader(std::string_view name);
/// Whether its surfaces hide what lies behind them, so that they may be drawn in any order.
bool isOpaque(Shader shader);

struct WaterLook {
    Vec4 waveSpeed{9, 4.5f, -8, -3.5f}; ///< Of the two wave layers; whoever animates the water reads it.
    float waveScale = 0.07f;            ///< Repeats of the wave map (the material's texture) a metre.
    Vec4 waveOffset;                    ///< Scroll of the two layers, in repeats.
    Vec4 waveScale4{0.07f, 0.07f, 0.028f, 0.032f};
    TexturePtr reflection;  ///< A mirrored view of the scene. Without it the sky is reflected.
    bool edgeBlend = false; ///< Lets the bed show through the shallows, as far as the vertices' alpha says.
};

/// How a surface looks. Plain data: change any field at any time.
struct Material {
    std::string name;
    Shader shader = Shader::Lit;
    TexturePtr texture;
    Color color;
    Vec2 tiling{1, 1};
    Vec2 offset;

    /// Added light is colour x map x scale, whatever the scene's light. Without a map the main texture serves.
    bool emissionEnabled = true;
    Color emissionColor = Color::black();
    TexturePtr emissionMap;
    float emissionScale = 1;

    float metallic = 0;
    float glossiness = 0.5f;
    bool twoSided = false;
    /// 0..1: how far what faces down is lit like a wall instead of by the ground, as a ceiling beside windows is.
    float bounce = 0;
    /// Above 0, pulls a decal (road paint, a shadow, a light pool) in front of the surface that it lies on.
    int decalLevel = 0;
    WaterLook water;
};
using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr makeMaterial(Shader shader, Color color = {}, TexturePtr texture = {});

} // namespace vantor
