#pragma once

#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

/// The log: standard error, a line a message. Safe on any thread.
namespace vantor::Log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view message);

template <class... Args> void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args> void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// How the log spells a flag.
constexpr std::string_view flag(bool value) { return value ? "True" : "False"; }

/// Hears every message while it lives, on the thread that wrote it. It must not log.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;
    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Callback callback_;
};

} // namespace vantor::Log
