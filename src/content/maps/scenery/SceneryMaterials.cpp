/*
 * Turns a layer into a material by way of a small table of shader, texture and decal level, and
 * caches the result. The cached materials are shared, so the mood is set by changing them in
 * place, and what is already drawn with them follows without being rebuilt.
 */
#include "content/maps/scenery/SceneryMaterials.h"

#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

#include <fmt/format.h>

namespace vantor {
namespace {

struct Look {
    Shader shader;
    const char* texture;
    int decalLevel = 0;
};

Look lookOf(Layer layer) {
    switch (layer) {
    case Layer::Ground:
    case Layer::CoarseGround: return {Shader::Lit, "ground"};
    case Layer::Asphalt: return {Shader::Lit, "asphalt"};
    case Layer::Paving: return {Shader::Lit, "paving"};
    case Layer::Promenade: return {Shader::Lit, "promenade"};
    case Layer::Track: return {Shader::Lit, "track"};
    case Layer::Paint: return {Shader::Lit, "paint", 1};
    case Layer::Shadows: return {Shader::UnlitBlended, "props", 2};
    case Layer::SunShadows: return {Shader::UnlitBlended, "plants", 2};
    case Layer::Props: return {Shader::Lit, "props"};
    case Layer::Facades: return {Shader::Lit, "facades"};
    case Layer::Roofs: return {Shader::Lit, "roof"};
    case Layer::Signs: return {Shader::SelfLit, "signs/"};
    case Layer::LampGlow: return {Shader::Additive, "props"};
    case Layer::LampPools: return {Shader::LightPool, "pool", 3};
    // The plants, trees, woods and grass all end here, on one sheet whose gaps are cut out.
    default: return {Shader::Cutout, "plants"};
    }
}

} // namespace

TexturePtr sceneryTexture(const std::string& name) { return Resources::load<Texture>("scenery/" + name); }

MaterialPtr sceneryMaterial(Layer layer, const std::string& mapId) {
    const Look look = lookOf(layer);
    const std::string texture = look.texture + (layer == Layer::Signs ? mapId : "");
    // The key is made from the table's look, not from the layer or the material's present state.
    // Ground and CoarseGround therefore share one material, while Props and LampGlow use the same
    // picture but stay apart by shader. Asphalt is still found under its Lit key after rain has
    // made it Glossy.
    return Resources::cached<Material>(fmt::format("scenery/{}/{}", texture, int(look.shader)), [&] {
        MaterialPtr material = makeMaterial(look.shader, Color::white(), sceneryTexture(texture));
        material->name = texture;
        material->decalLevel = look.decalLevel;
        material->twoSided = look.shader == Shader::Cutout || look.shader == Shader::Additive;
        if (layer == Layer::Facades) material->emissionMap = sceneryTexture("facades-lit");
        return material;
    });
}

// Each call sets both outcomes of every switch, so calling it again with other values undoes the
// last mood.
void setSceneryMood(bool night, bool rain) {
    // Black multiplies the lit-window picture down to nothing by day.
    sceneryMaterial(Layer::Facades)->emissionColor = night ? Color::white() : Color::black();
    // The lamps also burn on a rainy day, when they light much less than the sky does.
    for (const Layer layer : {Layer::LampGlow, Layer::LampPools})
        sceneryMaterial(layer)->color = Color::grey(night ? 1 : 0.3f);
    Material& asphalt = *sceneryMaterial(Layer::Asphalt);
    asphalt.shader = rain ? Shader::Glossy : Shader::Lit;
    asphalt.color = Color::grey(rain ? 0.72f : 1);
    asphalt.glossiness = 0.75f;
}

} // namespace vantor
