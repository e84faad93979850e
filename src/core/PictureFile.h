#pragma once

#include "platform/render/Texture.h"

#include <string>
#include <string_view>

namespace vantor {

/// How the log starts the line for a picture file that is there and does not decode.
inline constexpr std::string_view kPictureRefused = "Falhou carregamento da textura: ";
/// How it starts the line for a livery's or a sign's picture that a name leads to and that is no file to read.
inline constexpr std::string_view kLiveryPictureLeftOut = "Livery picture left out: ";
inline constexpr std::string_view kSignPictureLeftOut = "Sign picture left out: ";

/// A picture that a player or a mod put in a file, without mipmaps unless asked. Never cached, so that a painter sees
/// each change at the next load. None for a file that does not decode, after a line in the log that starts with
/// `lead` and says why.
TexturePtr loadPictureFile(const std::string& path, std::string_view lead = kPictureRefused,
                           TextureOptions options = {.mipmaps = false});

/// Whether a picture may be absent without a word: the game looks for some that a player need not supply.
enum class IfMissing { Say, Quiet };

/// The same for a name that came from outside, looked up within `base`. A name that leads to no file gives none,
/// after a line that starts with `leftOut`, unless the file is simply missing and that is `IfMissing::Quiet`.
TexturePtr findPictureFile(const std::string& base, std::string_view name, std::string_view leftOut,
                           IfMissing ifMissing = IfMissing::Say, TextureOptions options = {.mipmaps = false});

} // namespace vantor
