/*
 * Feeds raw bytes to one reader, looked up by name, inside a game that starts once and then serves
 * every later call. Feeders hand the bytes over directly, as a stream or as files in the temporary
 * data folder. A std::runtime_error counts as a refusal where the call is wrapped for it; other
 * exceptions reach the caller. After a feeder returns, the scenes are emptied, the engine steps
 * once more, and a changed count of faults becomes an exception too.
 */
#include "Targets.h"

#include "core/GerenciaSaveGames.h"
#include "core/QENIni.h"
#include "core/QenPrefs.h"
#include "mods/loader/CarregaModBusV1.h"
#include "mods/models/ModelCipher.h"
#include "mods/models/_3DSReader.h"
#include "platform/files/Files.h"
#include "platform/files/IniFile.h"
#include "platform/files/Text.h"
#include "platform/formats/ObjLoader.h"
#include "platform/scene/Scenes.h"
#include "samples/SampleFiles.h"
#include "support/EngineTest.h"
#include "support/Ground.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"

#include <filesystem>
#include <sstream>

namespace vantor {
namespace {

// The folder is declared first because the game takes its path, and so it also outlasts the game.
struct Harness {
    TempFolder data;
    Game game{Edition::Road, {.dataFolder = data.path()}};
};

Harness& harness() {
    static Harness running;
    return running;
}

// Swallows std::runtime_error and what derives from it. A std::logic_error, such as the checks
// below throw, still gets out and fails the run.
void refusable(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

// The materials are static, so those of the previous input would otherwise still be there during
// this import.
void feed3ds(std::string_view bytes) {
    _3DSReader::MaterialArray.clear();
    refusable([&] { _3DSReader::importBytes("model", bytes); });
}

// Whatever the bytes decipher to goes on to the 3ds importer. The round trip stands outside the
// wrapper, so there even a refusal counts as a failure.
void feedCipher(std::string_view bytes) {
    refusable([&] { feed3ds(QenC1Enc.Decrypt(bytes)); });
    if (QenC2Enc.Decrypt(QenC2Enc.Encrypt(bytes)) != bytes) throw std::logic_error("enciphering lost something");
}

void feedObj(std::string_view bytes) {
    // The same text serves as the model and as its material library.
    samples::writeFile(harness().data.path() + "/mod/m.obj", "mtllib m.obj\n" + std::string(bytes));
    refusable([] { loadObj(harness().data.path() + "/mod", "m.obj", [](auto, auto&, auto) {}); });
}

void feedIni(std::string_view bytes) {
    const std::string path = harness().data.path() + "/fuzz.ini";
    IniFile file;
    file.openText(std::string(bytes), path);
    file.readInt("p", "a", 0);
    file.readFloat("p", "b", 0);
    // The input may hold this key already or break off in the middle of a line; the written value
    // must win in either case.
    file.writeString("p", "kept", "value");
    if (file.readString("p", "kept", "") != "value") throw std::logic_error("a written value was lost");

    std::istringstream text{std::string(bytes)};
    QENIni older;
    older.Load(text);
    older.Get("a", 0);
    older.Get("b", 0.0f);
    older.ToString();
}

// The file and the preferences that select it are in place before the scene loads, and a second of
// game time lets the restore run.
void feedSavegame(std::string_view bytes) {
    samples::writeFile(harness().data.path() + "/savegames/1.txt", bytes);
    QenPrefs::SetString("arqSaveGame", "1");
    QenPrefs::SetInt("loadSaveGame", 1);
    // A map of one bare tile, since a real one takes seconds to load under the sanitizers.
    Scenes::add("Bare", [] { Object::create("tiles").add<GerenciaTiles>(); });
    // With ground, or every restore would give way to a new trip before it had placed its bus.
    Scenes::add("Bare_0x0", [] {
        Object& tile = Object::create("0x0");
        tile.add<QENTile>();
        addGround(100).object().setParent(tile);
    });
    QenPrefs::SetString("mapa", "Bare");
    Scenes::load("Bare");
    harness().game.engine().advance(1);
}

/// The first byte picks one of a sample bus's text files, and the rest replaces it.
void feedMod(std::string_view bytes) {
    namespace fs = std::filesystem;
    static const auto files = [] {
        const std::string buses = harness().data.path() + "/buses";
        fs::copy(Files::assetPath("../../samples/buses"), buses, fs::copy_options::recursive);
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(buses))
            if (entry.path().extension() == ".ini" || entry.path().extension() == ".txt") found.push_back(entry.path());
        // Directory order is unspecified; sorting makes the same first byte pick the same file in
        // every run.
        std::ranges::sort(found);
        return found;
    }();
    if (bytes.empty()) return;
    // With 10 files, a first byte of 23 picks number 3.
    const std::string& file = files[std::uint8_t(bytes[0]) % files.size()];
    const std::string original = *Files::read(file);
    samples::writeFile(file, bytes.substr(1));
    // Puts the sample back even if loading throws, so the next input starts from unspoilt files.
    const ScopeGuard restore([&] { samples::writeFile(file, original); });

    for (const std::string& mod : Files::listFiles(harness().data.path() + "/buses", ".ini"))
        if (contains(file, Files::stem(mod))) Object::create("loader").add<CarregaModBusV1>().LoadBusModV1(mod, "");
    harness().game.engine().advance(0.2f);
}

} // namespace

void feedReader(std::string_view target, std::string_view bytes) {
    constexpr std::pair<std::string_view, void (*)(std::string_view)> kTargets[] = {
        {"3ds", feed3ds}, {"cipher", feedCipher},     {"obj", feedObj},
        {"ini", feedIni}, {"savegame", feedSavegame}, {"mod", feedMod}};
    const auto found = std::ranges::find_if(kTargets, [&](const auto& entry) { return entry.first == target; });
    // An unknown name is turned down before the game is started.
    if (found == std::end(kTargets)) throw std::invalid_argument("no such reader: " + std::string(target));

    Engine& engine = harness().game.engine();
    const int faults = Faults::count();
    found->second(bytes);
    for (const auto& root : Scenes::allRoots()) root->destroy();
    engine.step();
    if (Faults::count() != faults) throw std::logic_error("the input caused a fault");
}

} // namespace vantor
