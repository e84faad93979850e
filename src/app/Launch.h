#pragma once

#include "app/Game.h"

namespace vantor {

/// Reads the command line, plays until the player quits and gives the exit code.
int launch(Edition edition, int argc, char** argv);

} // namespace vantor
