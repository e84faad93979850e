#include "platform/engine/Host.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameNotes.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"

#include <SDL.h>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vantor::Host {
namespace {

/// The value of a "name: value" line of a file under /proc.
std::string procField(const char* path, std::string_view name) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(name)) return std::string(trim(line.substr(line.find(':') + 1)));
    return {};
}

float statusMb(std::string_view name) { return float(std::atol(procField("/proc/self/status", name).c_str())) / 1024; }

} // namespace

std::string version() { return VANTOR_VERSION; }

std::string platformName() { return SDL_GetPlatform(); }

bool isMobile() { return platformName() == "Android" || platformName() == "iOS"; }

std::string locale() {
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    std::string name = "en-US";
    if (preferred && preferred->language && std::string_view(preferred->language) != "C")
        name = preferred->country ? fmt::format("{}-{}", preferred->language, preferred->country) : preferred->language;
    SDL_free(preferred);
    return name;
}

std::string language() {
    const std::string name = locale();
    if (name.starts_with("pt")) return "Portuguese";
    return name.starts_with("es") ? "Spanish" : "English";
}

std::string processorName() { return procField("/proc/cpuinfo", "model name"); }

int processorCount() { return SDL_GetCPUCount(); }

int systemMemoryMb() { return SDL_GetSystemRAM(); }

float heapMb() {
    const auto heap = mallinfo2();
    return float(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void tuneAllocator() {
    // Left alone, glibc keeps a heap for each of the rasteriser's threads and serves ever larger blocks from them,
    // which holds on to some 45 MB of decoded pictures that have long been freed.
    mallopt(M_ARENA_MAX, 2);
    // Blocks from 128 KB up (the vertex and index lists of scenery, picture levels, colliders, decoded sounds) are
    // mapped on their own and go back as soon as they are freed, instead of leaving holes that the heap keeps
    // resident. That also leaves the heap trim below less to walk: it holds the heap's lock while it does.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
}

void releaseFreeMemory() {
    // The next frames fault some pages back in, so it waits for some growth; but every megabyte of that wait is
    // added to the peak. Trimming walks the whole heap, which takes several milliseconds: on its own thread it costs
    // only the frame that allocates meanwhile, which waits for the heap's lock.
    constexpr float kGrowthMb = 8;
    static std::atomic<float> lowWater = 0;
    static std::atomic<bool> trimming = false;
    if (trimming) return;
    const float resident = residentMb();
    lowWater = std::min(lowWater.load(), resident);
    if (resident < lowWater + kGrowthMb) return;
    trimming = true;
    FrameNotes::mark("heap trim begun");
    std::thread([] {
        malloc_trim(0);
        lowWater = residentMb();
        trimming = false;
    }).detach();
}

float residentMb() {
    // Asked every frame, so from the one short line of statm, without a stream and its buffer.
    char text[128] = {};
    const int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    const ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    long pages = 0;
    long resident = 0;
    if (length <= 0 || std::sscanf(text, "%ld %ld", &pages, &resident) != 2) return 0;
    return float(resident) * float(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

float peakResidentMb() { return statusMb("VmHWM"); }

void openLink(const std::string& address) {
    if (address.empty()) return;
    Log::info("Opening {}", address);
    if (Engine::options().display != DisplayMode::Window) return;

    const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
    pid_t child = 0;
    // The opener would take a leading dash for an option.
    if (address.starts_with('-') ||
        posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        Log::error("Could not open {}", address);
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void setKeepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace vantor::Host
