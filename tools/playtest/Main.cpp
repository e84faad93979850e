/*
 * Runs a playtest script against a real game. The arguments choose the engine options, the edition
 * and the script, which comes from a file or standard input. Each line is split into words and
 * handed to one Player, so what the Player keeps carries over from line to line. The first line
 * that throws ends the run. The exit status is 0 after a whole script, 1 after a failed line, and
 * 2 when the arguments or the script file cannot be used.
 */
#include "Player.h"
#include "TemporaryData.h"
#include "app/Game.h"
#include "platform/files/Text.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace vantor {
namespace {

constexpr const char* kUsage = "usage: playtest [--data DIR] [--seed N] [--size WxH] [--edition road|urban] SCRIPT\n"
                               "SCRIPT may be - for standard input. docs/playtest.md lists the commands.\n";

struct Request {
    EngineOptions options{.display = DisplayMode::OnDemand, .audio = AudioMode::Loopback};
    Edition edition = Edition::Road;
    std::string script;
};

bool applyOption(std::string_view option, const std::string& value, Request& request) {
    if (option == "--data") {
        request.options.dataFolder = value;
    } else if (option == "--seed" && parseInt(value)) {
        request.options.seed = *parseInt(value);
    } else if (option == "--edition" && (value == "road" || value == "urban")) {
        request.edition = value == "road" ? Edition::Road : Edition::Urban;
    } else if (const auto sides = split(value, 'x'); option == "--size" && sides.size() == 2) {
        // A side that is not a number becomes 0, so "1280xabc" is refused by the check below.
        request.options.width = parseInt(sides[0]).value_or(0);
        request.options.height = parseInt(sides[1]).value_or(0);
        return request.options.width > 0 && request.options.height > 0;
    } else {
        return false;
    }
    return true;
}

std::optional<Request> readArguments(int argc, char** argv) {
    Request request;
    int i = 1;
    // Options come in pairs and the script is the last word: for "--seed 5 run.txt" argc is 4, one
    // pair is read and i ends at 3.
    for (; i + 2 < argc; i += 2)
        if (!applyOption(argv[i], argv[i + 1], request)) return {};
    // An option without its value leaves i + 1 short of argc. A lone "-" passes.
    if (i + 1 != argc || std::string_view(argv[i]).starts_with("--")) return {};
    request.script = argv[i];
    return request;
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream text(line);
    std::vector<std::string> words;
    // A # starts a comment only where a word would begin, so a#b stays one word. Quotes keep
    // spaces together.
    for (std::string word; (text >> std::ws).peek() != '#' && text >> std::quoted(word);) words.push_back(word);
    return words;
}

int play(Request request, std::istream& script) {
    // Declared before the game, so the folder outlives it.
    const TemporaryData temporary;
    if (request.options.dataFolder.empty()) request.options.dataFolder = temporary.path();
    Game game(request.edition, request.options);
    game.engine().advance(0.2f);
    Player player(game.engine());

    int lineNumber = 1;
    for (std::string line; std::getline(script, line); ++lineNumber) {
        try {
            if (const auto words = wordsOf(line); !words.empty()) player.run(words);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}:{}: {}: {}\n", request.script, lineNumber, trim(line), error.what());
            return 1;
        }
    }
    return 0;
}

} // namespace
} // namespace vantor

int main(int argc, char** argv) {
    const auto request = vantor::readArguments(argc, argv);
    if (!request) {
        std::cerr << vantor::kUsage;
        return 2;
    }
    if (request->script == "-") return vantor::play(*request, std::cin);
    if (std::ifstream file(request->script); file) return vantor::play(*request, file);
    std::cerr << "playtest: cannot read " << request->script << "\n";
    return 2;
}
