#include "platform/render/device/WindowLoss.h"

#include "platform/engine/Engine.h"
#include "platform/files/Log.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace vantor::WindowLoss {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IoErrorHandler = int (*)(Display*);

// Xlib calls its handlers on whichever thread made the request, the graphics driver's own among them.
std::mutex mutex;
std::vector<Display*> displays;
std::vector<::Window> windows;
ErrorHandler previousErrors = nullptr;
IoErrorHandler previousIoErrors = nullptr;
bool installed = false;
std::atomic<bool> lost = false;
std::atomic<bool> disconnected = false;

template <class T> bool has(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

void quit(const char* why) {
    if (lost.exchange(true)) return;
    Log::warning("{}: the game quits", why);
    Engine::requestQuit();
}

int onError(Display* display, XErrorEvent* error) {
    {
        const std::lock_guard lock(mutex);
        // A window's id means the same to every connection to its display.
        const bool gone =
            (error->error_code == BadWindow || error->error_code == BadDrawable) && has(windows, error->resourceid);
        if (gone) quit("The game's window was closed from outside");
        // Tearing down what drew into a window that has gone fails in many ways, none of which matters now.
        if (gone || lost) return 0;
    }
    return previousErrors ? previousErrors(display, error) : 0;
}

int onIoError(Display* display) {
    {
        const std::lock_guard lock(mutex);
        if (!has(displays, display)) return previousIoErrors ? previousIoErrors(display) : 0;
    }
    disconnected = true;
    quit("The connection to the display was lost");
    // Xlib holds the display against every other thread until the process ends, which now it does not: the other
    // threads would wait for ever inside their next call, instead of finding, as this one will, that it does nothing.
    XUnlockDisplay(display);
    return 0;
}

// Xlib leaves a display whose connection broke for dead, and its later calls do nothing, once this returns.
void stayAlive(Display*, void*) {}

} // namespace

void watch(void* display, unsigned long window) {
    auto* const connection = static_cast<Display*>(display);
    {
        const std::lock_guard lock(mutex);
        if (!std::exchange(installed, true)) {
            previousErrors = XSetErrorHandler(onError);
            previousIoErrors = XSetIOErrorHandler(onIoError);
        }
        if (window && !has(windows, window)) windows.push_back(window);
        if (!connection || has(displays, connection)) return;
        displays.push_back(connection);
    }
    // Outside the lock, which the handlers take while Xlib may hold the display's own.
    XSetIOErrorExitHandler(connection, stayAlive, nullptr);
}

bool happened() { return lost; }

bool disconnectedFromDisplay() { return disconnected; }

void reset(void* display) {
    // Whatever the last requests did wrong is answered now, while the handlers are still ours.
    if (display) XSync(static_cast<Display*>(display), False);
    const std::lock_guard lock(mutex);
    if (std::exchange(installed, false)) {
        // Put back only what nobody has replaced since, so that the handlers stay stacked in order.
        if (const ErrorHandler current = XSetErrorHandler(previousErrors); current != onError)
            XSetErrorHandler(current);
        if (const IoErrorHandler current = XSetIOErrorHandler(previousIoErrors); current != onIoError)
            XSetIOErrorHandler(current);
    }
    displays.clear();
    windows.clear();
    lost = false;
    disconnected = false;
}

} // namespace vantor::WindowLoss
