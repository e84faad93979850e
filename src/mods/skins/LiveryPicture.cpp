/*
 * Decodes a picture file and moves its pixels into a new texture; on failure it logs the path with
 * the decoder's reason and returns null.
 */
#include "mods/skins/LiveryPicture.h"

#include "core/UnusableFile.h"
#include "platform/files/Picture.h"
#include "platform/render/Texture.h"

namespace vantor {

TexturePtr loadLiveryPicture(const std::string& path) {
    std::string problem;
    std::optional<Picture> picture = Picture::load(path, &problem);
    if (!picture) {
        logUnusableFile(Log::Level::Error, "Falhou carregamento da textura: ", path, problem);
        return nullptr;
    }
    return Texture::fromPicture(std::move(*picture), {.mipmaps = false});
}

} // namespace vantor
