#pragma once

#include "platform/input/Input.h"

/// What the files of the input folder and the frame loop share. Not for the game.
namespace vantor::Input {

struct Switch {
    bool held = false;
    bool wasHeld = false;
    bool pressed() const { return held && !wasHeld; }
    bool released() const { return !held && wasHeld; }
};

/// Forgets all state and reads the bindings.
void reset();
/// Applies what was fed since the last frame.
void beginFrame();
Vec2 mouseMotion();
/// The window has lost the keyboard, so no release will arrive.
void releaseEverything();

namespace Bindings {
void load();
void beginFrame();
/// False if the action has already been switched in this frame.
bool forceAction(std::string_view name, bool down);
void forceAxis(std::string_view name, float value);
/// Hides this frame's edge of every action bound to the key.
void claim(Key key);
} // namespace Bindings

/// Gamepads, wheels and the tilt sensor, opened as they are plugged in.
namespace Devices {
void poll();
void close();
int padButtonFromName(const std::string& name); ///< -1 when unknown.
int padAxisFromName(const std::string& name);
bool padButton(int button);
float padAxis(int axis);
bool wheelButton(int button);
float wheelAxis(int axis);
float wheelPedal(int axis);
} // namespace Devices

} // namespace vantor::Input
