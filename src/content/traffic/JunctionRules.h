#pragma once

#include "content/maps/TileFeatures.h"

namespace vantor {

class Object;

/// Lights, give-way rules and merges, and what keeps a queue from trailing the player's bus for ever.
void addJunctionRules(Object& parent, const TileFeatures& features);

} // namespace vantor
