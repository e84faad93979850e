#pragma once

#include "platform/input/Key.h"
#include "platform/math/Math.h"

#include <string>
#include <string_view>
#include <vector>

/// What the player does. An edge (pressed, released) lasts one frame, for every reader, unless the interface claims
/// it. A tap within one frame reads as pressed and held in that frame and as released in the next. Screen origin is
/// bottom left, in pixels.
namespace vantor::Input {

bool held(Key key);
bool pressed(Key key);
bool released(Key key);
bool anyPressed();
/// Takes this frame's edge of the key from every later reader, and from the actions bound to it: the interface
/// calls it for a key or a press that it has used, so that what lies under it does not act on it too.
void claim(Key key);
inline bool shiftHeld() { return held(Key::LeftShift) || held(Key::RightShift); }
inline bool ctrlHeld() { return held(Key::LeftCtrl) || held(Key::RightCtrl); }
inline bool altHeld() { return held(Key::LeftAlt) || held(Key::RightAlt); }

/// Named actions and axes come from data/bindings.json. An unknown name reads as idle.
///
///   "actions": {"Horn": ["H", "pad:a", "wheel:4"]}      SDL key names, gamepad buttons, joystick buttons
///   "axes": {"Steer": [{"source": "pad:leftx", "deadZone": 0.1, "scale": 1},
///                      {"source": "wheel:2", "pedal": true},       0 at rest, 1 floored, whichever end it rests at
///                      {"source": "mouse:x"},                      also mouse:y (pixels) and mouse:wheel (notches)
///                      {"positive": "Space", "negative": "X"}]}
/// An axis reads its largest source. An axis and an action may share a name.
bool held(std::string_view action);
bool pressed(std::string_view action);
bool released(std::string_view action);
float axis(std::string_view name);
bool isAction(std::string_view name);
/// The first key bound to an action, for hints on screen.
Key boundKey(std::string_view action);
std::string keyName(Key key);
Key keyFromName(const std::string& name);

/// A finger, or the mouse's left button.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;
    bool pressed = false;  ///< Went down in this frame.
    bool released = false; ///< Its last frame in the list.
};
inline constexpr int kMousePointer = -1;
/// All that are down or were lifted in this frame, oldest first.
const std::vector<Pointer>& pointers();
/// The oldest finger also moves this and holds Key::MouseLeft.
Vec2 mousePosition();
float scrollDelta(); ///< Notches; positive is away from the player.
void setCursorLocked(bool locked);
void setCursorVisible(bool visible);

const std::string& typedText(); ///< UTF-8 typed in this frame.
bool repeated(Key key);         ///< Pressed or auto-repeated, for text editing.
Vec3 acceleration();            ///< In g; zero without a sensor.
bool hasTouchScreen();
bool hasWheel(); ///< Any joystick that is plugged in.

/// The one way in, for the window and for scripted play alike. It takes effect in the next frame.
namespace Feed {
void key(Key key, bool down);
void repeat(Key key);
void mouseMove(Vec2 position);
void mouseDelta(Vec2 pixels);
void scroll(float notches);
void touch(int id, Vec2 position); ///< Puts a finger down, or moves it.
void lift(int id);
void text(std::string_view utf8);
void tilt(Vec3 acceleration);
void action(std::string_view name, bool down);
void axis(std::string_view name, float value);
} // namespace Feed

} // namespace vantor::Input
