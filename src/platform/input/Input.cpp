/*
 * Keeps one snapshot of the input for the current frame and a queue of changes waiting to enter
 * it. The Feed functions only append to the queue; beginFrame clears what lasts one frame, then
 * plays events in order until one asks to wait. After that it derives the left mouse button from
 * the pointers, polls the devices and updates the bindings, in that order, since actions read keys
 * and devices. Queries read the snapshot, and claim alters it in place.
 */
#include "platform/input/InputSystem.h"

#include <array>
#include <deque>
#include <functional>

namespace vantor::Input {
namespace {

constexpr int kKeyCount = 512;

struct State {
    std::array<Switch, kKeyCount> keys;
    std::array<bool, kKeyCount> repeats{};
    std::vector<Pointer> pointers;
    Vec2 mousePosition;
    Vec2 mouseMotion;
    float scroll = 0;
    std::string text;
    Vec3 acceleration;
    /// Each gives false if it must wait for the next frame, so as not to hide an edge of this one.
    std::deque<std::function<bool()>> events;
} state;

// Keys out of range share slot 0, which setKey refuses to write, so they read as not held.
std::size_t indexOf(Key key) { return int(key) > 0 && int(key) < kKeyCount ? std::size_t(key) : 0; }

// For changes that cannot hide an edge and so never have to wait.
void feed(std::function<void()> change) {
    state.events.emplace_back([change = std::move(change)] {
        change();
        return true;
    });
}

Pointer* findPointer(int id) {
    const auto found = std::ranges::find(state.pointers, id, &Pointer::id);
    return found == state.pointers.end() ? nullptr : &*found;
}

bool placePointer(int id, Vec2 position) {
    Pointer* pointer = findPointer(id);
    if (!pointer) {
        // Added at the back, which keeps the list oldest first.
        state.pointers.push_back({.id = id, .position = position, .pressed = true});
        return true;
    }
    // In the frame of its press or lift a pointer stays put. A touch that reuses a lifted id waits
    // until beginFrame has erased the old entry, then starts a new one.
    if (pointer->pressed || pointer->released) return false;
    // Several moves in one frame add up: x from 10 to 14 to 20 gives a delta of 10.
    pointer->delta += position - pointer->position;
    pointer->position = position;
    return true;
}

bool liftPointer(int id) {
    Pointer* pointer = findPointer(id);
    // An unknown id counts as done, because an event that kept returning false would block the
    // queue for good.
    if (pointer && pointer->pressed) return false;
    if (pointer) pointer->released = true;
    return true;
}

bool setKey(Key key, bool down) {
    // The left button goes through the pointer list, as followOldestPointer overwrites its switch
    // each frame.
    if (key == Key::MouseLeft)
        return down ? placePointer(kMousePointer, state.mousePosition) : liftPointer(kMousePointer);
    Switch& target = state.keys[indexOf(key)];
    if (indexOf(key) == 0 || target.held == down) return true;
    // One change per key and frame: down, up, down fed at once spreads over three frames.
    if (target.held != target.wasHeld) return false;
    target.held = down;
    return true;
}

void followOldestPointer() {
    const Pointer* oldest = state.pointers.empty() ? nullptr : &state.pointers.front();
    // When the older of two fingers lifts, the key reads released in that frame and pressed again
    // in the next, as the second finger is then the oldest.
    state.keys[indexOf(Key::MouseLeft)].held = oldest && !oldest->released;
    if (!oldest || oldest->id == kMousePointer) return;
    state.mousePosition = oldest->position;
    state.mouseMotion += oldest->delta;
}

} // namespace

void reset() {
    state = {};
    Bindings::load();
}

void beginFrame() {
    // Must come before the events are played, since an edge is the difference between held and
    // wasHeld.
    for (Switch& key : state.keys) key.wasHeld = key.held;
    state.repeats = {};
    std::erase_if(state.pointers, [](const Pointer& pointer) { return pointer.released; });
    for (Pointer& pointer : state.pointers) pointer = {.id = pointer.id, .position = pointer.position};
    state.mouseMotion = {};
    state.scroll = 0;
    state.text.clear();

    while (!state.events.empty() && state.events.front()()) state.events.pop_front();
    followOldestPointer();
    // Runs after the queue has been played, so a tilt fed here arrives in the next frame.
    Devices::poll();
    Bindings::beginFrame();
}

void releaseEverything() {
    // Queues key-ups instead of clearing the switches, so they pass through setKey and readers
    // still get a released edge.
    for (int key = 0; key < kKeyCount; ++key)
        if (state.keys[key].held) Feed::key(Key(key), false);
}

bool held(Key key) { return state.keys[indexOf(key)].held; }
bool pressed(Key key) { return state.keys[indexOf(key)].pressed(); }
bool released(Key key) { return state.keys[indexOf(key)].released(); }
bool repeated(Key key) { return pressed(key) || state.repeats[indexOf(key)]; }
bool anyPressed() { return std::ranges::any_of(state.keys, &Switch::pressed); }

void claim(Key key) {
    if (indexOf(key) == 0) return;
    Switch& target = state.keys[indexOf(key)];
    // Removes the edge but leaves the key held. The pressed flags in the pointer list are not
    // touched.
    target.wasHeld = target.held;
    Bindings::claim(key);
}

const std::vector<Pointer>& pointers() { return state.pointers; }
Vec2 mousePosition() { return state.mousePosition; }
Vec2 mouseMotion() { return state.mouseMotion; }
float scrollDelta() { return state.scroll; }
const std::string& typedText() { return state.text; }
Vec3 acceleration() { return state.acceleration; }

namespace Feed {

void key(Key key, bool down) {
    state.events.emplace_back([=] { return setKey(key, down); });
}

void repeat(Key key) {
    feed([=] { state.repeats[indexOf(key)] = true; });
}

void mouseMove(Vec2 position) {
    state.events.emplace_back([=] {
        // While the button is down the pointer moves first. If it has to wait, so does the mouse
        // position, and the two stay together.
        if (findPointer(kMousePointer) && !placePointer(kMousePointer, position)) return false;
        state.mousePosition = position;
        return true;
    });
}

void mouseDelta(Vec2 pixels) {
    feed([=] { state.mouseMotion += pixels; });
}

void scroll(float notches) {
    feed([=] { state.scroll += notches; });
}

void touch(int id, Vec2 position) {
    state.events.emplace_back([=] { return placePointer(id, position); });
}

void lift(int id) {
    state.events.emplace_back([=] { return liftPointer(id); });
}

void text(std::string_view utf8) {
    // Copies the text, since the event runs after the caller's view may have gone.
    feed([typed = std::string(utf8)] { state.text += typed; });
}

void tilt(Vec3 acceleration) {
    feed([=] { state.acceleration = acceleration; });
}

void action(std::string_view name, bool down) {
    state.events.emplace_back([name = std::string(name), down] { return Bindings::forceAction(name, down); });
}

void axis(std::string_view name, float value) {
    // Overwrites the earlier value, so the last one fed before a frame wins and stays until it is
    // changed.
    feed([name = std::string(name), value] { Bindings::forceAxis(name, value); });
}

} // namespace Feed
} // namespace vantor::Input
