#pragma once

namespace vantor {

/// Gives the example scripts, and two running generators that show the self-contained engine sound, a plot on the
/// map "Tests for mods".
void registerCoreExamples();

} // namespace vantor
