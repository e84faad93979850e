#include "platform/engine/Host.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FrameNotes.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <pthread.h>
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

std::vector<std::string> localesFromEnvironment(const std::function<const char*(const char*)>& read) {
    const auto value = [&](const char* name) { return std::string_view(read(name) ? read(name) : ""); };
    std::string_view chosen;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (chosen.empty()) chosen = value(name);
    // Such as "pt_BR.UTF-8@euro", which reads "pt-BR".
    const auto tidy = [](std::string_view name) {
        return replaceAll(std::string(name.substr(0, name.find_first_of(".@"))), "_", "-");
    };
    const std::string locale = tidy(chosen);
    // Messages of a C locale are in no language, whatever LANGUAGE says.
    if (locale.empty() || locale == "C" || locale == "POSIX") return {};
    std::vector<std::string> locales;
    for (const std::string_view wanted : split(value("LANGUAGE"), ':'))
        if (!tidy(wanted).empty()) locales.push_back(tidy(wanted));
    locales.push_back(locale);
    return locales;
}

std::vector<std::string> preferredLocales() {
    const auto fromEnvironment = [](const char* name) { return std::getenv(name); };
    const bool environmentSays =
        std::ranges::any_of(std::array{"LC_ALL", "LC_MESSAGES", "LANG"},
                            [&](const char* name) { return fromEnvironment(name) && *fromEnvironment(name); });
    if (environmentSays) return localesFromEnvironment(fromEnvironment);
    // Where the environment says nothing, as on a phone, the system may.
    std::vector<std::string> locales;
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    for (const SDL_Locale* each = preferred; each && each->language; ++each)
        if (std::string_view(each->language) != "C")
            locales.push_back(each->country ? fmt::format("{}-{}", each->language, each->country) : each->language);
    SDL_free(preferred);
    return locales;
}

std::string locale() {
    const std::vector<std::string> locales = preferredLocales();
    return locales.empty() ? "en-US" : locales.front();
}

std::string language() {
    for (const std::string& name : preferredLocales()) {
        if (name.starts_with("pt")) return "Portuguese";
        if (name.starts_with("es")) return "Spanish";
        if (name.starts_with("en")) return "English";
    }
    return "English";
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
    // Every thread would reserve a stack as large as the main thread's limit, 8 MB on most desktops: with the
    // rasteriser's threads that is some 250 MB of address space that is never touched, and under a limit on address
    // space it is what runs out first. None of the threads, ours or the libraries', recurses deeply.
    constexpr std::size_t kThreadStackBytes = 2u << 20;
    pthread_attr_t threads;
    if (pthread_getattr_default_np(&threads) == 0) {
        std::size_t stack = 0;
        if (pthread_attr_getstacksize(&threads, &stack) == 0 && stack > kThreadStackBytes &&
            pthread_attr_setstacksize(&threads, kThreadStackBytes) == 0)
            pthread_setattr_default_np(&threads);
        pthread_attr_destroy(&threads);
    }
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
