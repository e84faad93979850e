#pragma once

#include "platform/files/Picture.h"

#include <string>

namespace vantor {

/// As PNG. A failure is logged.
bool savePicture(const Picture& picture, const std::string& path);

} // namespace vantor
