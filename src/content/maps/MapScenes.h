#pragma once

namespace vantor {

/// Registers the scenes of every map in data/maps/, with their tiles and details, and the weather's resources.
void registerMaps();

} // namespace vantor
