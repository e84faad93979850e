#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Reads an OBJ file into a new root with one child for each object and material. The file is right-handed, so x is
/// negated. Every name, the file's own and those inside it, is resolved within `base`.
/// Throws std::runtime_error for a file that is missing or malformed, and then leaves nothing behind.
Object& loadObj(const std::string& base, const std::string& name);

} // namespace vantor
