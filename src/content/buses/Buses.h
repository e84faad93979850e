#pragma once

namespace vantor {

/// Registers a scene for each bus of data/buses/models/, named by its code, and the templates "busModels/<code>",
/// "busExteriors/<code>", "DicCacheMods", "refProbeReflexosBus" and "cobrador".
void registerBuses();

} // namespace vantor
