/*
 * Turns data/bindings.json into small reader functions, grouped by named action or axis, and
 * answers queries by name from them. Names are parsed once, at load, so a frame only calls the
 * readers. Actions are sampled in beginFrame, which has to run after the keys and devices are up
 * to date, and queries then look at the stored switch. Axes are read afresh on each query. Values
 * forced through the event queue sit beside the sources and compete with them.
 */
#include "platform/files/Files.h"
#include "platform/files/Json.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"
#include "platform/input/InputSystem.h"

#include <functional>
#include <map>

namespace vantor::Input {
namespace {

constexpr std::string_view kBindingsFile = "data/bindings.json";

struct Action {
    std::vector<std::function<bool()>> sources;
    std::vector<Key> keys; ///< Those among the sources, in order.
    // Set by forceAction; held differing from wasHeld means it has already changed since the last
    // beginFrame.
    Switch forced;
    Switch state;
};

struct Axis {
    std::vector<std::function<float()>> sources;
    float forced = 0;
};

// The transparent comparison lets a string_view look up a name without building a string.
std::map<std::string, Action, std::less<>> actions;
std::map<std::string, Axis, std::less<>> axes;

// Thrown while a source is being built and caught by bindOne, which turns it into one log line.
[[noreturn]] void unknownSource(const std::string& name) {
    throw std::runtime_error("nothing is called \"" + name + "\"");
}

// Without a colon, find gives npos and npos + 1 wraps to 0, so the whole name comes back.
std::string afterColon(const std::string& name) { return name.substr(name.find(':') + 1); }

// A name that fails the lookup of its own kind falls through to the shared throw, so a returned
// reader is never empty.
std::function<bool()> buttonSource(const std::string& name) {
    if (name.starts_with("pad:")) {
        if (const int button = Devices::padButtonFromName(afterColon(name)); button >= 0)
            return [=] { return Devices::padButton(button); };
    } else if (name.starts_with("wheel:")) {
        if (const auto button = parseInt(afterColon(name))) return [=] { return Devices::wheelButton(*button); };
    } else if (const Key key = keyFromName(name); key != Key::None) {
        return [=] { return held(key); };
    }
    unknownSource(name);
}

std::function<float()> analogSource(const std::string& name, bool pedal) {
    if (name == "mouse:x") return [] { return mouseMotion().x; };
    if (name == "mouse:y") return [] { return mouseMotion().y; };
    if (name == "mouse:wheel") return scrollDelta;
    if (name.starts_with("pad:")) {
        if (const int axis = Devices::padAxisFromName(afterColon(name)); axis >= 0)
            return [=] { return Devices::padAxis(axis); };
    } else if (const auto axis = parseInt(afterColon(name)); axis && name.starts_with("wheel:")) {
        // The prefix check matters because afterColon hands back a bare "2" whole, and that would
        // parse as a number too.
        return [=] { return pedal ? Devices::wheelPedal(*axis) : Devices::wheelAxis(*axis); };
    }
    unknownSource(name);
}

std::function<float()> axisSource(const Json& entry) {
    const float scale = entry["scale"].number(1);
    if (!entry["source"]) {
        const auto side = [&](const char* key) { return entry[key] ? buttonSource(entry[key].text()) : nullptr; };
        // A side left out is an empty function, which would throw if called, hence the test before
        // each call. Both sides held give 1 - 1 = 0.
        return [=, positive = side("positive"), negative = side("negative")] {
            return scale * float((positive && positive()) - (negative && negative()));
        };
    }
    // The cap at 0.95 keeps the divisor below from reaching zero.
    const float deadZone = clamp(entry["deadZone"].number(0), 0, 0.95f);
    return [=, read = analogSource(entry["source"].text(), entry["pedal"].flag(false))] {
        const float value = read();
        // Rescales what lies beyond the dead zone, so output grows from 0 without a jump: with a
        // dead zone of 0.2, 0.1 gives 0, 0.6 gives 0.4 / 0.8 = 0.5, and 1 still gives 1.
        return scale * sign(value) * std::max(std::abs(value) - deadZone, 0.0f) / (1 - deadZone);
    };
}

/// A bad entry costs only its own binding.
void bindOne(const std::string& name, const std::function<void()>& bind) {
    try {
        bind();
    } catch (const std::runtime_error& error) {
        Log::error("{}: {}: {}", kBindingsFile, name, error.what());
    }
}

void bindAction(Action& action, const std::string& source) {
    // Throws on a bad name before either list changes, so a key is recorded only along with its
    // source.
    action.sources.push_back(buttonSource(source));
    if (const Key key = keyFromName(source); key != Key::None) action.keys.push_back(key);
}

Switch stateOf(std::string_view name) {
    const auto found = actions.find(name);
    return found == actions.end() ? Switch() : found->second.state;
}

} // namespace

void Bindings::load() {
    actions.clear();
    axes.clear();
    if (!Files::isFile(Files::assetPath(kBindingsFile))) return;
    // The outer call catches runtime errors raised outside the single entries; what was bound
    // before one stays bound.
    bindOne("the file", [] {
        const Json file = Json::loadAsset(kBindingsFile);
        for (const std::string& name : file["actions"].keys()) {
            // Creates the action even if all its sources turn out bad, so isAction still knows the
            // name.
            Action& action = actions[name];
            for (const Json& source : file["actions"][name].items())
                bindOne(name, [&] { bindAction(action, source.text()); });
        }
        for (const std::string& name : file["axes"].keys())
            for (const Json& entry : file["axes"][name].items())
                bindOne(name, [&] { axes[name].sources.push_back(axisSource(entry)); });
    });
}

void Bindings::beginFrame() {
    for (auto& [name, action] : actions) {
        const bool down = action.forced.held || std::ranges::any_of(action.sources, [](auto& read) { return read(); });
        // The old held becomes wasHeld, so edges belong to the combined result: a second source
        // going down while the first is held makes no new press.
        action.state = {down, action.state.held};
        // Lets forceAction change the switch again in the next frame.
        action.forced.wasHeld = action.forced.held;
    }
}

bool Bindings::forceAction(std::string_view name, bool down) {
    Switch& forced = actions[std::string(name)].forced;
    // Refuses an opposite change within one frame, which leaves the event queued: down then up
    // reads as held in this frame and released in the next.
    if (forced.held != forced.wasHeld && forced.held != down) return false;
    forced.held = down;
    return true;
}

void Bindings::forceAxis(std::string_view name, float value) { axes[std::string(name)].forced = value; }

void Bindings::claim(Key key) {
    // Levelling wasHeld with held removes the edge but keeps the action held, and beginFrame
    // carries that held on, so the press does not come back a frame later.
    for (auto& [name, action] : actions)
        if (std::ranges::find(action.keys, key) != action.keys.end()) action.state.wasHeld = action.state.held;
}

bool held(std::string_view action) { return stateOf(action).held; }
bool pressed(std::string_view action) { return stateOf(action).pressed(); }
bool released(std::string_view action) { return stateOf(action).released(); }
bool isAction(std::string_view name) { return actions.contains(name); }

float axis(std::string_view name) {
    const auto found = axes.find(name);
    if (found == axes.end()) return 0;
    // The forced value is the first candidate, and a source replaces it only if larger in size,
    // sign aside: 0 forced with sources at -0.8 and 0.5 gives -0.8.
    float largest = found->second.forced;
    for (const auto& read : found->second.sources)
        if (const float value = read(); std::abs(value) > std::abs(largest)) largest = value;
    return largest;
}

Key boundKey(std::string_view action) {
    const auto found = actions.find(action);
    return found == actions.end() || found->second.keys.empty() ? Key::None : found->second.keys.front();
}

} // namespace vantor::Input
