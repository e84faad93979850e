#pragma once

#include "platform/scene/Object.h"

#include <functional>
#include <string_view>

namespace vantor {

/// Told of a file that an OBJ file names (a material library or a picture) and that cannot be used: what it was
/// for, as the start of a line ("Picture left out: "), where its name leads, and why. The model loads without it.
using ObjFileLeftOut = std::function<void(std::string_view lead, const std::string& path, std::string_view reason)>;

/// Reads an OBJ file into a new root with one child for each object and material. The file is right-handed, so x is
/// negated. Every name, the file's own and those inside it, is resolved within `base`.
/// Throws std::runtime_error for a file that is missing or malformed, and then leaves nothing behind.
Object& loadObj(const std::string& base, const std::string& name, const ObjFileLeftOut& leftOut);

} // namespace vantor
