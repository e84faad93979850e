#pragma once

#include <string>

namespace vantor {

/// Creates a map's traffic sets and loads its companion scenes, as the switches ask. Whatever the map lacks is left
/// out without a word.
void loadMapCompanions(const std::string& map);

} // namespace vantor
