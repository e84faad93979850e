/*
 * Opens the game's window through SDL and turns SDL's events into calls to the input and the
 * engine. The constructor sets its hints, starts the video system, creates the window and gives
 * its X11 connection to WindowLoss; the destructor undoes this in a fixed order. Each pump empties
 * the event queue, and positions are turned from SDL's downward y to one that grows upward.
 */
#include "platform/render/device/Window.h"

#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/files/Picture.h"
#include "platform/input/InputSystem.h"
#include "platform/render/device/WindowLoss.h"

#include <SDL.h>
#include <stdexcept>

// X11 has a Window of its own, in the global namespace.
#include <SDL_syswm.h>
#undef None

namespace vantor {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;

Key mouseKey(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return Key::MouseLeft;
    case SDL_BUTTON_RIGHT: return Key::MouseRight;
    case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
    default: return Key::None;
    }
}

} // namespace

Window::Window(const EngineOptions& options) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report a finger as a mouse, and one touch would be fed to the input
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The renderer draws into an X11 window; a Wayland desktop provides one too.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot open a window: there is no display (") + SDL_GetError() + ")");

    // In the other display modes the window is still created, but hidden, and the constructor
    // stops before the icon and the controllers.
    const bool shown = options.display == DisplayMode::Window;
    Uint32 flags = shown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SysWMinfo info;
    // SDL fills in the info only if it is told which version of the structure the caller was built
    // with.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        xDisplay_ = info.info.x11.display;
        WindowLoss::watch(xDisplay_, info.info.x11.window);
    }
    if (!shown) return;

    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    setIcon();
    // The game plays on without either.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
}

Window::~Window() {
    // The window goes first, so that any X error from destroying it is answered by the sync in
    // reset(), while WindowLoss still has its handlers in place.
    SDL_DestroyWindow(window_);
    // Before SDL closes the display: it puts back the handler that it found, which ends the process at any failure.
    WindowLoss::reset(xDisplay_);
    SDL_Quit();
}

void Window::setIcon() {
    auto icon = Picture::load(Files::assetPath("baked/icon.png"));
    if (!icon) return;
    Picture topDown = icon->upsideDown();
    // The surface borrows the pixels, so `topDown` must outlive it. A row is four bytes a pixel:
    // 256 bytes for a width of 64.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.pixels.data(), topDown.width, topDown.height, 32,
                                                              topDown.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::size() const {
    glm::ivec2 pixels;
    SDL_GetWindowSize(window_, &pixels.x, &pixels.y);
    // Each side is at least 1, so callers may divide by it.
    return glm::max(pixels, 1);
}

std::string Window::nativeHandle() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info)) throw std::runtime_error(SDL_GetError());
    return std::to_string(info.info.x11.window);
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
    namespace Feed = Input::Feed;
    // In a window 360 high, SDL's row 0 becomes 359 and row 359 becomes 0.
    const auto fromTop = [this](int x, int y) { return Vec2(x, size().y - 1 - y); };
    // Cut to 16 bits to fit an int; touch and lift must cut alike, or a lift would miss its
    // finger.
    const auto fingerId = [&] { return int(event.tfinger.fingerId & 0xffff); };
    switch (event.type) {
    case SDL_QUIT: Engine::requestQuit(); break;
    case SDL_WINDOWEVENT:
        // A key let go while another window has the focus is not reported here, and would seem
        // held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::releaseEverything();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The cast relies on Key having the same numbers as SDL's scancodes. Held keys repeat as
        // further key-downs, which are kept apart from real presses.
        if (event.key.repeat)
            Feed::repeat(Key(event.key.keysym.scancode));
        else
            Feed::key(Key(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: Feed::text(event.text.text); break;
    case SDL_MOUSEMOTION:
        Feed::mouseMove(fromTop(event.motion.x, event.motion.y));
        Feed::mouseDelta({event.motion.xrel, -event.motion.yrel});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position goes first, so that the press counts where the click happened.
        Feed::mouseMove(fromTop(event.button.x, event.button.y));
        Feed::key(mouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: Feed::scroll(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
        // Only touch screens count, not touchpads. SDL gives fingers as fractions from the top: a
        // y of 0.25 in a window 400 high becomes 300.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            Feed::touch(fingerId(), Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(size()));
        break;
    case SDL_FINGERUP: Feed::lift(fingerId()); break;
    default: break;
    }
}

} // namespace vantor
