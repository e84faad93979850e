#pragma once

namespace vantor {

/// Registers every scene and resource of the game. Nothing is built until it is asked for, so this is quick.
void registerContent();

} // namespace vantor
