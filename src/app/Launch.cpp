#include "app/Launch.h"

#include "platform/engine/Host.h"
#include "platform/files/Files.h"
#include "platform/render/Graphics.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fmt/core.h>

namespace vantor {
namespace {

constexpr int kUsageError = 2;

void printHelp(std::string_view program) {
    fmt::print("Vantor Bus, a bus-driving simulator.\n\n"
               "Usage: {} [options]\n"
               "  --fullscreen   fill the screen\n"
               "  --data DIR     keep settings, savegames and mods in DIR instead of {}\n"
               "  --version      print the version\n"
               "  --help         print this\n",
               program, Files::defaultDataFolder(program));
}

} // namespace

int launch(Edition edition, int argc, char** argv) {
    const std::string_view program = edition == Edition::Road ? "vantorbus" : "vantorbus-urban";
    EngineOptions options{.title = edition == Edition::Road ? "Vantor Bus" : "Vantor Bus Urbano",
                          .dataFolder = Files::defaultDataFolder(program),
                          .display = DisplayMode::Window,
                          .audio = AudioMode::Device,
                          .virtualClock = false};
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            printHelp(program);
            return 0;
        }
        if (option == "--version") {
            fmt::print("{} {}\n", program, Host::version());
            return 0;
        }
        if (option == "--fullscreen") {
            options.fullscreen = true;
        } else if (option == "--data" && i + 1 < argc && *argv[i + 1]) {
            options.dataFolder = argv[++i];
        } else {
            const char* problem = option == "--data" ? "needs a folder" : "is not an option";
            fmt::print(stderr, "{}: {} {}; try --help\n", program, option, problem);
            return kUsageError;
        }
    }

    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { Engine::requestQuit(); });
    try {
        Game(edition, std::move(options)).engine().run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return 1;
    }
    // Everything is saved by now; only the graphics driver, stuck on the broken connection, would be waited for.
    if (Graphics::displayLost()) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}

} // namespace vantor
