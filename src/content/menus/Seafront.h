#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// The stage of the menus: a road along x, with a promenade, palms, a beach and the sea towards +z.
void addSeafront();

inline constexpr float kSeafrontKerb = 14; ///< Its z. Round the origin there is room for the longest bus to turn.
inline constexpr float kSeafrontLane = kSeafrontKerb - 2;

} // namespace vantor
