/*
 * Answers material requests under one name prefix by loading the texture of the same full name and
 * wrapping it in a skybox material.
 */
#include "content/skies/Skies.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace vantor {

void registerSkies() {
    const std::string prefix = "imgsSkyBox";
    Resources::addFolder<Material>(prefix, [prefix](const std::string& rest) -> MaterialPtr {
        const auto panorama = Resources::load<Texture>(prefix + rest);
        // Without a panorama the answer is a null material.
        if (!panorama) return nullptr;
        panorama->options.mipmaps = false; // It is never seen smaller than it is.
        return makeMaterial(Shader::Skybox, {}, panorama);
    });
}

} // namespace vantor
