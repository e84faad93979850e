#pragma once

namespace vantor {

/// The camera scripts that no trip uses: a wall of monitors on the map "Tests for mods", and the scene
/// "testeTrocaVeiculo", where Backspace steps through three buses.
void registerCameraExamples();

} // namespace vantor
