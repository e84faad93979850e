#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Routine.h"

namespace vantor {

/// Whether a bus set down there would land on something: the wheels' kind of ground, a little above or anywhere below.
bool hasGroundBelow(Vec3 place);

/// Tells the player that the trip cannot begin, and goes back to the entry menu.
void giveUpTheTrip();

/// Unloads every tile of the map, looking again after each one: tiles come and go by themselves meanwhile.
Routine unloadAllTiles();

} // namespace vantor
