/*
 * Writes a picture as PNG and reduces the result to a bool, so the reason for a failure reaches
 * only the log.
 */
#include "menus/gallery/PictureFiles.h"

#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/files/Picture.h"

namespace vantor {

bool savePicture(const Picture& picture, const std::string& path) {
    const Files::WriteResult written = Files::write(path, picture.encodePng());
    if (!written) Log::error("{}: {}", path, written.error);
    return bool(written);
}

} // namespace vantor
