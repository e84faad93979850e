#include "app/Launch.h"

#include "platform/engine/Host.h"
#include "platform/files/Files.h"
#include "platform/render/Graphics.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fmt/core.h>
#include <new>
#include <system_error>
#include <unistd.h>

namespace vantor {
namespace {

constexpr int kUsageError = 2;
/// A quit destroys the scenes and writes the settings in well under this.
constexpr unsigned kQuitGraceSeconds = 5;

/// Ends the process as the signal itself would have.
void endNow(int) {
    std::signal(SIGTERM, SIG_DFL);
    std::raise(SIGTERM);
}

/// The game quits as from its own button; but one that is stuck, or asked a second time, ends at once.
void askToQuit(int) {
    if (Engine::quitRequested()) endNow(SIGTERM);
    Engine::requestQuit();
    alarm(kQuitGraceSeconds);
}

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

    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, askToQuit);
    std::signal(SIGALRM, endNow);
    try {
        Game(edition, std::move(options)).engine().run();
    } catch (const std::bad_alloc&) {
        fmt::print(stderr, "{}: there is not enough memory to run the game\n", program);
        return 1;
    } catch (const std::system_error& error) {
        // Mostly a thread that the system would not start.
        fmt::print(stderr, "{}: the system refused what the game needs to run: {}\n", program, error.what());
        return 1;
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
