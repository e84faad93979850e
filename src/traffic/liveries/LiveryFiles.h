#pragma once

#include "platform/render/Material.h"

#include <vector>

namespace vantor {

/// Null for a file that is missing, too large or no picture.
TexturePtr loadLiveryFile(const std::string& path);

/// The player's liveries for one bus model in one sector of the current map, from "skinsAI/<map>/<sector>/<model>".
/// The folder is created if it is missing, to show where they go.
std::vector<TexturePtr> loadSectorLiveries(int sector, const std::string& model);

} // namespace vantor
