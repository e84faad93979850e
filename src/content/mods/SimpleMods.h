#pragma once

namespace vantor {

/// The scene in which the map-mod prototype runs.
inline constexpr const char* kMapModScene = "Teste 1";

/// Registers that scene, and "BUSBASETESTE", the bare rig that an OBJ bus is built on.
void registerSimpleMods();

} // namespace vantor
