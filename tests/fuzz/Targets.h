#pragma once

#include <string_view>

namespace vantor {

/// Feeds bytes to one of the readers of outside files: "3ds", "cipher", "obj", "ini", "savegame" or "mod".
/// A reader may refuse them, but must not crash, hang or fault. The game is started at the first call.
void feedReader(std::string_view target, std::string_view bytes);

} // namespace vantor
