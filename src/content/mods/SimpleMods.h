#pragma once

namespace vantor {

/// Registers the scene of the map-mod prototype, and "BUSBASETESTE", the bare rig that an OBJ bus is built on.
void registerSimpleMods();

} // namespace vantor
