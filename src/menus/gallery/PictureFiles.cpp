#include "menus/gallery/PictureFiles.h"

#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/files/Picture.h"

namespace vantor {

TexturePtr loadPicture(const std::string& path) {
    std::optional<Picture> picture = Picture::load(path);
    return picture ? Texture::fromPicture(std::move(*picture), {.mipmaps = false}) : nullptr;
}

bool savePicture(const Picture& picture, const std::string& path) {
    const Files::WriteResult written = Files::write(path, picture.encodePng());
    if (!written) Log::error("{}: {}", path, written.error);
    return bool(written);
}

} // namespace vantor
