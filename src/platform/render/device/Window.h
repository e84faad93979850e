#pragma once

#include "platform/math/Math.h"

#include <string>

struct SDL_Window;
union SDL_Event;

namespace vantor {

struct EngineOptions;

/// The game's window and its events.
class Window {
public:
    /// Throws std::runtime_error when there is no display.
    explicit Window(const EngineOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 size() const;
    std::string nativeHandle() const;
    /// Feeds keys, mouse and touches to the input, and asks the engine to quit when the window is closed.
    void pumpEvents();

private:
    void handle(const SDL_Event& event);
    void setIcon();

    SDL_Window* window_ = nullptr;
    void* xDisplay_ = nullptr; ///< Xlib's Display, where there is one.
};

} // namespace vantor
