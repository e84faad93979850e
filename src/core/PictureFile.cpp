/*
 * Turns picture files into textures and logs those that cannot be used; a name from outside is
 * first looked up and then takes the same path as a plain file.
 */
#include "core/PictureFile.h"

#include "core/UnusableFile.h"
#include "platform/files/Files.h"

namespace vantor {

TexturePtr loadPictureFile(const std::string& path, std::string_view lead, TextureOptions options) {
    std::string problem;
    std::optional<Picture> picture = Picture::load(path, &problem);
    if (!picture) {
        logUnusableFile(Log::Level::Error, lead, path, problem);
        return nullptr;
    }
    return Texture::fromPicture(std::move(*picture), options);
}

TexturePtr findPictureFile(const std::string& base, std::string_view name, std::string_view leftOut,
                           IfMissing ifMissing, TextureOptions options) {
    const Files::Lookup found = Files::lookUp(base, name);
    if (found) return loadPictureFile(found.path, kPictureRefused, options);
    // Quiet covers only a file that is absent; any other problem with the name is logged all the
    // same.
    if (ifMissing == IfMissing::Say || !found.missing())
        logUnusableFile(Log::Level::Warning, leftOut, found.path, found.problem);
    return nullptr;
}

} // namespace vantor
