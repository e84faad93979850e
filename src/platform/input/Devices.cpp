/*
 * Reads joysticks, gamepads, wheels and an accelerometer through SDL, and translates between keys
 * and their names. Each poll drops devices that are gone and opens new ones into a shared map; the
 * button and axis readers then combine all pads, or all wheels, into a single value. Whether an
 * entry has a game controller handle decides which of the two groups it belongs to. Tilt takes
 * another path: it is fed into the event queue like any other input.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>
#include <map>

namespace vantor::Input {
namespace {

// Searched in both directions, so a name that keyName gives for a mouse button is one that
// keyFromName accepts.
constexpr std::pair<Key, const char*> kMouseButtonNames[] = {
    {Key::MouseLeft, "Mouse Left"}, {Key::MouseRight, "Mouse Right"}, {Key::MouseMiddle, "Mouse Middle"}};

struct Joystick {
    SDL_Joystick* device = nullptr;
    SDL_GameController* pad = nullptr; ///< Null for a wheel.
    std::map<int, float> pedalRest;    ///< -1 or 1: the end at which each axis was first seen.
};

std::map<SDL_JoystickID, Joystick> joysticks;
SDL_Sensor* tiltSensor = nullptr;

// The raw range is lopsided: -32768 / 32767 falls just below -1, so it is clamped.
float unit(Sint16 raw) { return std::max(float(raw) / SDL_JOYSTICK_AXIS_MAX, -1.0f); }

// A pad was opened twice, as a controller and as a joystick, and SDL counts the opens, so both
// handles need closing.
void closeJoystick(const Joystick& joystick) {
    if (joystick.pad) SDL_GameControllerClose(joystick.pad);
    SDL_JoystickClose(joystick.device);
}

void pollJoysticks() {
    // Brings attachment and readings up to date before they are looked at.
    SDL_JoystickUpdate();
    std::erase_if(joysticks, [](const auto& entry) {
        if (SDL_JoystickGetAttached(entry.second.device)) return false;
        closeJoystick(entry.second);
        return true;
    });
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // The index i shifts as devices come and go, while the instance id stays with a device
        // until it is unplugged. One plugged in again gets a new id and learns its pedal rests
        // anew.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        if (joysticks.contains(id)) continue;
        // SDL may have a controller mapping for a wheel too, so the device type is checked as
        // well.
        const bool isPad = SDL_IsGameController(i) && SDL_JoystickGetDeviceType(i) != SDL_JOYSTICK_TYPE_WHEEL;
        // A device that fails to open gets no entry and is tried again at the next poll.
        if (SDL_Joystick* device = SDL_JoystickOpen(i))
            joysticks[id] = {device, isPad ? SDL_GameControllerOpen(i) : nullptr};
    }
}

void pollTilt() {
    // Stops at the first accelerometer that opens; until there is one, each poll searches again.
    for (int i = 0; !tiltSensor && i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) tiltSensor = SDL_SensorOpen(i);
    Vec3 reading;
    // The sensor reports the push that holds the device up; the game wants the direction of gravity.
    if (tiltSensor && SDL_SensorGetData(tiltSensor, &reading.x, 3) == 0) Feed::tilt(-reading / SDL_STANDARD_GRAVITY);
}

/// The reading furthest from zero among all pads, or among all wheels.
template <class Read> float strongest(bool pads, Read read) {
    float best = 0;
    for (auto& [id, joystick] : joysticks) {
        // Devices of the other group count as 0, which can never win, so the result is 0 when none
        // matches.
        const float value = bool(joystick.pad) == pads ? read(joystick) : 0;
        if (std::abs(value) > std::abs(best)) best = value;
    }
    return best;
}

} // namespace

namespace Devices {

void poll() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK))
        pollJoysticks();
    else
        joysticks.clear();
    if (SDL_WasInit(SDL_INIT_SENSOR)) pollTilt();
}

void close() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK))
        for (const auto& [id, joystick] : joysticks) closeJoystick(joystick);
    joysticks.clear();
    if (tiltSensor) SDL_SensorClose(tiltSensor);
    tiltSensor = nullptr;
}

int padButtonFromName(const std::string& name) { return SDL_GameControllerGetButtonFromString(name.c_str()); }

int padAxisFromName(const std::string& name) { return SDL_GameControllerGetAxisFromString(name.c_str()); }

bool padButton(int button) {
    // A button reads 0 or 1, so the strongest reading is nonzero as soon as one pad holds it.
    return strongest(true,
                     [&](Joystick& j) { return SDL_GameControllerGetButton(j.pad, SDL_GameControllerButton(button)); });
}

float padAxis(int axis) {
    return strongest(true,
                     [&](Joystick& j) { return unit(SDL_GameControllerGetAxis(j.pad, SDL_GameControllerAxis(axis))); });
}

bool wheelButton(int button) {
    return strongest(false, [&](Joystick& j) { return SDL_JoystickGetButton(j.device, button); });
}

float wheelAxis(int axis) {
    return strongest(false, [&](Joystick& j) { return unit(SDL_JoystickGetAxis(j.device, axis)); });
}

float wheelPedal(int axis) {
    return strongest(false, [&](Joystick& joystick) {
        constexpr float kNearAnEnd = 0.5f;
        const float value = unit(SDL_JoystickGetAxis(joystick.device, axis));
        // An axis reads 0 until the device first reports, which must not count as half pressed.
        float& rest = joystick.pedalRest[axis];
        if (rest == 0 && std::abs(value) > kNearAnEnd) rest = sign(value);
        // Half the distance from the rest end maps the full travel of 2 onto 0 to 1. Resting at 1,
        // a reading of 1 gives 0, 0 gives 0.5 and -1 gives 1. While the rest end is unknown the
        // pedal reads 0.
        return rest == 0 ? 0 : std::abs(value - rest) / 2;
    });
}

} // namespace Devices

bool hasWheel() { return !joysticks.empty(); }

bool hasTouchScreen() {
    // Only direct devices count, which leaves out trackpads. Without the video subsystem the loop
    // never starts.
    for (int i = 0; SDL_WasInit(SDL_INIT_VIDEO) && i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

void setCursorLocked(bool locked) {
    // A request to lock is dropped while no window of the program has keyboard focus; unlocking
    // goes through regardless.
    if (SDL_GetKeyboardFocus() || !locked) SDL_SetRelativeMouseMode(SDL_bool(locked));
}

void setCursorVisible(bool visible) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible);
}

std::string keyName(Key key) {
    for (const auto& [button, name] : kMouseButtonNames)
        if (button == key) return name;
    return SDL_GetScancodeName(SDL_Scancode(key));
}

Key keyFromName(const std::string& name) {
    for (const auto& [button, known] : kMouseButtonNames)
        if (name == known) return button;
    // Apart from the names handled here, a key's value is its SDL scancode. SDL ignores case in
    // its lookup, while the mouse names must match exactly.
    return name == "Menu" ? Key::Menu : Key(SDL_GetScancodeFromName(name.c_str()));
}

} // namespace vantor::Input
