#pragma once

#include "platform/render/Material.h"

#include <vector>

namespace vantor {

/// The player's liveries for one bus model in one sector of the current map, from "skinsAI/<map>/<sector>/<model>".
/// The folder is created if it is missing, to show where they go. A file that does not decode is left out, and the log
/// says why.
std::vector<TexturePtr> loadSectorLiveries(int sector, const std::string& model);

} // namespace vantor
