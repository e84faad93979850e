#pragma once

namespace vantor {

/// The chassis on which bus mods are built, and the loader's accessories.
void registerBaseBuses();

} // namespace vantor
