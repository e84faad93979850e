#pragma once

namespace vantor {

/// Shows on "Tests for mods" the pieces of traffic that no map uses.
void registerTrafficExhibits();

} // namespace vantor
