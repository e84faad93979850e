#pragma once

#include "platform/engine/System.h"

#include <memory>

/// What the frame loop needs of drawing.
namespace vantor {

/// Opens the window, if the engine's options ask for one.
std::unique_ptr<System> makeRenderSystem();
/// Passes the window's events on to the input.
void pumpWindowEvents();
/// A frame with a capture pending is drawn even when it is not `wanted`.
void drawFrame(bool wanted);
/// Shows at once a drawn frame whose showing was put off until the next, for the loop is about to wait.
void showDrawnFrame();

} // namespace vantor
