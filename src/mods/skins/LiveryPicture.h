#pragma once

#include "platform/render/Material.h"

#include <string>
#include <string_view>

namespace vantor {

/// How the log starts the line for a livery's picture that a name leads to and that is no file to read.
inline constexpr std::string_view kLiveryPictureLeftOut = "Livery picture left out: ";

/// A livery's picture from a file that is there, without mipmaps. Never cached, so that a painter sees each change at
/// the next load. None for a file that does not decode, after a line in the log that says why.
TexturePtr loadLiveryPicture(const std::string& path);

} // namespace vantor
