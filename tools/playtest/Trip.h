#pragma once

#include "platform/scene/Ref.h"

#include <string>

namespace vantor {

class QENControlesBus;

/// Stores the choices that the menus would, and loads the loading scene. `bus` is a built-in code or a mod's
/// ".ini" file. Throws for a map or line that does not exist.
void beginTrip(const std::string& bus, const std::string& map, const std::string& line);
/// Whether the bus stands on the map with the wait screen gone.
bool tripIsReady();
Ref<QENControlesBus> playerBus();

} // namespace vantor
