/*
 * Turns a message into one line on standard error and passes it to the registered listeners. One
 * mutex guards the output and the listener list.
 */
#include "platform/files/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace vantor::Log {
namespace {

std::mutex mutex;
std::vector<Listener::Callback*> listeners;

} // namespace

void write(Level level, std::string_view message) {
    constexpr const char* kLevelNames[] = {"info", "warning", "error"};
    std::string line = fmt::format("[{}] {}", kLevelNames[int(level)], message);
    // Messages quote names from mods, which must not forge lines or steer the terminal.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    line += '\n';

    // Held through the callbacks, so a listener's destructor waits for a call under way, and a
    // callback that logged would lock this mutex again.
    const std::lock_guard lock(mutex);
    std::fputs(line.c_str(), stderr);
    for (auto* listener : listeners) (*listener)(level, message);
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
    const std::lock_guard lock(mutex);
    listeners.push_back(&callback_);
}

Listener::~Listener() {
    const std::lock_guard lock(mutex);
    std::erase(listeners, &callback_);
}

} // namespace vantor::Log
