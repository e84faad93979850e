#pragma once

#include "platform/render/Texture.h"

namespace vantor {

/// A player's picture, for a preview. Null for a file that is missing, undecodable or over the size bound.
TexturePtr loadPicture(const std::string& path);
/// As PNG. A failure is logged.
bool savePicture(const Picture& picture, const std::string& path);

} // namespace vantor
