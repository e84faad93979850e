#pragma once

#include <string>
#include <vector>

namespace vantor {

// What the running edition offers, in the order of its lists.

/// The scene that builds a player's own map.
inline constexpr const char* kMapModScene = "ModMapa1";
inline constexpr const char* kCentreTile = "0x0";

struct OfferedLine {
    std::string name;
    std::string startTile = kCentreTile;
};

std::vector<std::string> offeredBuses();
std::vector<std::string> offeredLiveries(const std::string& bus);
std::vector<std::string> offeredMaps();
std::vector<OfferedLine> offeredLines(const std::string& map);
/// Of either edition, since both share the savegames.
bool isKnownMap(const std::string& name);
/// A map of either edition that this one has; a savegame's name may be any text.
bool canPlayMap(const std::string& name);
/// The tile that holds a line's start, in either edition; the centre tile for a line that is not listed.
std::string startTileOf(const std::string& map, const std::string& line);

} // namespace vantor
