// Loaded into the real game by tests/app/window.sh: once the file that STUCK_FRAME_AFTER names exists, the next frame
// never reaches the screen, as a game hung in its driver or a lock would be.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" void glXSwapBuffers(void* display, unsigned long drawable) {
    const char* marker = std::getenv("STUCK_FRAME_AFTER");
    if (marker && access(marker, F_OK) == 0)
        for (;;) pause(); // Signal handlers run, and it goes on waiting.
    using Swap = void (*)(void*, unsigned long);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    swap(display, drawable);
}
