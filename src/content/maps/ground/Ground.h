#pragma once

#include "content/maps/scenery/Scenery.h"

namespace vantor {

inline constexpr Color kGrassColor = Color::hex(0x84a84c);
inline constexpr Color kSandColor = Color::hex(0xe2d2aa);

/// The land of the whole tile: fine by the roads and coarse beyond.
void addGround(Scenery& scenery);
/// The surfaces of the sea, lakes and rivers.
void addWaters(Scenery& scenery);
/// Whether the chunk round a point gets the fine ground.
bool isByTheRoads(const Scenery& scenery, Vec2 point);

} // namespace vantor
