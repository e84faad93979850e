/*
 * Writes a trip on a tiled map to an ini file and brings it back. Saving copies the map, line and
 * bus choices from the settings, then adds the pose of the bus and the place of each settled tile.
 * Loading runs the other way: it puts the choices back into the settings, marks where the bus
 * goes, and loads the listed tiles one after another. What goes wrong on the way gathers in a
 * Shortfall, which decides at the end whether the player gets a message and whether the trip
 * starts anew at its line's start.
 */
#include "core/GerenciaSaveGames.h"

#include "core/QenPrefs.h"
#include "core/SavedBusPose.h"
#include "core/UnusableFile.h"
#include "core/WriteFailure.h"
#include "menus/choices/TripCatalog.h"
#include "menus/translation/SceneTranslation.h"
#include "mods/CarregaBusNoInicio.h"
#include "mods/skins/carregaSkin.h"
#include "platform/files/IniFile.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"
#include "platform/scene/Find.h"
#include "platform/scene/Time.h"
#include "platform/ui/MessageBox.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"
#include "world/tiles/TileLoad.h"
#include "world/tiles/TripStart.h"

namespace vantor {
namespace {

constexpr std::string_view kSection = GerenciaSaveGames::strSec;
// Stands for no name: the default of some settings, and what reading a tile key past the end of
// the list gives.
constexpr std::string_view kNone = "zzz";
/// The bus is dropped from a little above where it stood, so that it never starts inside the road.
constexpr float kDropHeight = 0.5f;
/// More than the largest map has: a longer list is no trip that the game saved.
constexpr int kMostSavedTiles = 256;

/// As long as a physics step, but it also passes while the game is paused.
Wait oneStep() { return realSeconds(Time::physicsStep()); }

// The added slashes make each part of the path stand between two of them, so one search finds ".."
// wherever it is: "a\..\b" becomes "/a/../b/" and is refused, while "..a" becomes "/..a/" and
// passes. A name that starts with a slash shows up as "//"; an empty name would too, hence the
// extra test.
bool staysInItsFolder(const std::string& name) {
    const std::string path = "/" + replaceAll(name, "\\", "/") + "/";
    const bool absolute = !name.empty() && path.starts_with("//");
    return !absolute && !contains(path, "/../");
}

// Saving

void writeVector(IniFile& file, const std::string& key, Vec3 value) {
    file.writeDouble(kSection, key + "X", value.x);
    file.writeDouble(kSection, key + "Y", value.y);
    file.writeDouble(kSection, key + "Z", value.z);
}

// Only the keys for the kind of bus in use are written, and ehBusMod and ehSkinNativa record which
// those are. restoreChoices reads the same keys with the same defaults, so a change here needs its
// match there.
void writeChoices(IniFile& file) {
    const auto copySetting = [&](std::string_view key, std::string_view fallback) {
        file.writeString(kSection, key, QenPrefs::GetString(key, fallback));
    };
    copySetting("mapa", "Valverde");
    copySetting("entrypoint", "DEFAULT");
    const bool isMod = QenPrefs::isOn("usarModBus", false);
    file.writeBool(kSection, "ehBusMod", isMod);
    if (isMod) {
        copySetting("onibusDaPasta", "zok");
        copySetting("skinDoMod", kNone);
        return;
    }
    const bool builtInLivery = QenPrefs::isOn("usarSkinEmbutida", true);
    file.writeBool(kSection, "ehSkinNativa", builtInLivery);
    copySetting("bus", "zok");
    // What the bus wears, which is what it read from these settings as it started.
    if (builtInLivery)
        copySetting("skin", carregaSkin::kUnsetLivery);
    else
        copySetting("skinDaPasta", carregaSkin::kUnsetFolderLivery);
}

void writeTiles(IniFile& file, const std::vector<Ref<QENTile>>& tiles) {
    Log::info("Eh mapa continuo, salvando cenas carregadas...");
    // Counts the tiles written, not those looked at, because loading stops at the first number
    // that is absent. If the second of three tiles is skipped, the file holds tile1 and tile2.
    int count = 0;
    for (const Ref<QENTile>& tile : tiles) {
        // A tile that has only just arrived is not in its place yet.
        if (!tile || tile->ehCenaDeDetalhes || !tile->jaEncaixouOTile) continue;
        const std::string key = fmt::format("tile{}", ++count);
        file.writeString(kSection, key, tile->object().name());
        writeVector(file, key + "_pos", tile->object().position());
    }
}

/// The old file stays as it is unless the new one is whole.
Files::WriteResult writeSave(const std::string& path, const std::vector<Ref<QENTile>>& tiles) {
    const Ref<Object> bus = findTagged("Player");
    if (!bus) return {"there is no bus"};
    IniFile file;
    // Starts from empty text, so no key of an earlier save to this path carries over, such as a
    // tile beyond the end of the new list.
    file.openText("", path);
    writeChoices(file);
    writeVector(file, "posBus", bus->position());
    writeVector(file, "rotBus", bus->euler());
    writeTiles(file, tiles);
    if (Files::isFile(path)) Log::info("Deletando o savegame antigo: {}", path);
    return file.close();
}

// Restoring

/// The names in a savegame end up in paths, so one that would leave its folder counts as missing.
std::string readName(const IniFile& file, std::string_view key, std::string_view fallback) {
    const std::string name = file.readString(kSection, key, fallback);
    return staysInItsFolder(name) ? name : std::string(fallback);
}

/// What kept a restore from bringing the trip back as it was saved.
struct Shortfall {
    std::vector<std::string> missingTiles;
    // Of the bus's place and rotation, as they stand in the file.
    std::vector<std::string> notNumbers;
    std::vector<std::string> tipping;
    bool placeUnknown = false; ///< A position key held no number.
    bool noGround = false;
    bool startsAnew() const { return placeUnknown || noGround; }
    bool righted() const { return !notNumbers.empty() || !tipping.empty(); }
    bool any() const { return !missingTiles.empty() || righted() || noGround; }
};

// Puts the choices into the settings rather than handing them on, because the bus loader reads
// them there. Settings of the other kind of bus keep their values.
void restoreChoices(const IniFile& file) {
    const auto restoreSetting = [&](std::string_view key, std::string_view fallback) {
        QenPrefs::SetString(key, readName(file, key, fallback));
    };
    restoreSetting("mapa", "Valverde");
    GerenciaTiles::nomeDoMapa = QenPrefs::GetString("mapa", "Valverde");
    const bool isMod = file.readBool(kSection, "ehBusMod", false);
    QenPrefs::SetInt("usarModBus", isMod);
    if (isMod) {
        restoreSetting("onibusDaPasta", "zok");
        restoreSetting("skinDoMod", kNone); // As the bus loader reads it.
    } else {
        restoreSetting("bus", "zok");
        const bool builtInLivery = file.readBool(kSection, "ehSkinNativa", true);
        QenPrefs::SetInt("usarSkinEmbutida", builtInLivery);
        if (builtInLivery)
            restoreSetting("skin", carregaSkin::kUnsetLivery);
        else
            restoreSetting("skinDaPasta", carregaSkin::kUnsetFolderLivery);
    }
    restoreSetting("entrypoint", "DEFAULT");
}

void markBusPlace(const IniFile& file, Shortfall& shortfall) {
    const SavedBusPose pose = readBusPose(file, kSection);
    shortfall.notNumbers = pose.notNumbers;
    shortfall.tipping = pose.tipping;
    shortfall.placeUnknown = !pose.placeKnown;
    Object& place = Object::create("posTemp");
    // A bus saved at a height of 12 is marked at 12.5.
    place.setPose(pose.position + kUp * kDropHeight, pose.rotation);
    GerenciaSaveGames::transformEntryPointDinamico = place;
    CarregaBusNoInicio::entryPointPraPosicionar = place;
}

/// `missing` gains the name of a tile that cannot be had.
Routine restoreTile(std::string name, Vec3 position, std::vector<std::string>& missing) {
    // Name and position are copies, but `missing` belongs to the caller, who has to keep it alive
    // until this routine ends.
    TileLoad load(name);
    co_await load.run();
    if (!load.tile()) {
        Log::error("Falhou {} - Nao achou o obj dela!", name);
        missing.push_back(name);
        co_return;
    }
    Log::info("Carregou ok {}", name);
    load.tile()->object().setPosition(position);
    co_await oneStep();
    // The tile may have gone during the wait, so it is asked for again before use.
    if (load.tile()) load.placeAt(position);
}

void setRestoring(bool restoring) {
    GerenciaTiles::loadSaveGame = restoring;
    QenPrefs::SetInt("loadSaveGame", restoring);
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator = ", ") {
    std::string all;
    // The separator goes in front of each text once there is something before it, so that "a" and
    // "b" give "a, b" and a single text stays bare.
    for (const std::string& text : texts) all += (all.empty() ? "" : std::string(separator)) + text;
    return all;
}

/// In the log and on the screen.
void reportRestoredInPart(const std::string& path, const Shortfall& shortfall) {
    std::vector<std::string> logged;
    std::vector<std::string> shown;
    // The log text comes complete, while the shown one is a pattern that `what` fills. The pattern
    // is chosen at run time, hence fmt::runtime, and one without {} simply leaves `what` unused.
    const auto say = [&](std::string log, const char* portuguese, const char* english, const std::string& what) {
        logged.push_back(std::move(log));
        shown.push_back(fmt::format(fmt::runtime(inLanguage(portuguese, english)), what));
    };
    if (!shortfall.missingTiles.empty()) {
        const std::string tiles = joined(shortfall.missingTiles);
        say("tile " + tiles + " is missing", "falta o trecho {} do mapa", "the map has no part {}", tiles);
    }
    if (!shortfall.notNumbers.empty()) {
        const std::string keys = joined(shortfall.notNumbers);
        if (shortfall.notNumbers.size() == 1)
            say(keys + " is not a number", "{} não é um número", "{} is not a number", keys);
        else
            say(keys + " are not numbers", "{} não são números", "{} are not numbers", keys);
    }
    if (!shortfall.tipping.empty()) {
        const std::string keys = joined(shortfall.tipping);
        say(keys + " would not stand the bus on its wheels", "com {} o ônibus não ficaria sobre as rodas",
            "{} would not stand the bus on its wheels", keys);
    }
    // A missing tile says already why the ground is gone.
    if (shortfall.noGround && shortfall.missingTiles.empty())
        say("there is no ground where the bus stood", "não há chão onde o ônibus estava",
            "there is no ground where the bus stood", "");

    const bool anew = shortfall.startsAnew();
    Log::warning("The savegame {} could not be restored in full: {}{}", path, joined(logged, "; "),
                 anew ? "; the trip starts at the start of its line" : "");
    std::string text = inLanguage("Não foi possível restaurar o savegame por inteiro: ",
                                  "The savegame could not be restored in full: ") +
                       joined(shown, "; ") + ".";
    if (anew)
        text += inLanguage("\nA viagem começa no início da linha.", "\nThe trip starts at the start of its line.");
    else if (shortfall.righted())
        text += inLanguage("\nO ônibus começa de pé onde estava.", "\nThe bus starts on its wheels where it stood.");
    MessageBox::show(text);
}

/// As a new trip on the saved map and line would: at the line's start tile and start point.
Routine startAnew() {
    // The order matters: tiles of the failed restore go first, and the restoring flag and the
    // marker are cleared before the start scene loads, so that it does not find the state of a
    // restore. The start tile depends on the map and line that restoreChoices has already put
    // back.
    co_await unloadAllTiles();
    setRestoring(false);
    CarregaBusNoInicio::entryPointPraPosicionar = nullptr;
    const std::string line = QenPrefs::GetString("entrypoint", "DEFAULT");
    QenPrefs::SetString("tileQueTemOEntryPoint", startTileOf(GerenciaTiles::nomeDoMapa, line));
    co_await GerenciaTiles::CarregaCenaInicial();
}

} // namespace

std::string GerenciaSaveGames::folder() { return Files::dataFolder() + "/savegames/"; }

GerenciaSaveGames::Slot GerenciaSaveGames::inspect(int slot) {
    const std::string path = slotPath(slot);
    // Only a file that is not there makes an empty slot; anything else in its place, such as a
    // folder, is a problem to tell.
    if (Files::lookUp(path).missing()) return {.empty = true};
    IniFile file;
    if (!Files::isFile(path) || !file.open(path))
        return {.problem = inLanguage("o arquivo não pode ser lido", "its file cannot be read")};
    const std::string map = file.readString(kSection, "mapa", "");
    if (map.empty()) return {.problem = inLanguage("o arquivo não é um savegame", "its file is no savegame")};
    if (!canPlayMap(map))
        return {.map = map,
                .problem = fmt::format(fmt::runtime(inLanguage("o mapa \"{}\" não existe neste jogo",
                                                               "there is no map \"{}\" in this game")),
                                       map)};
    return {.map = map};
}

bool GerenciaSaveGames::openSaved(IniFile& file, const std::string& path) {
    if (Files::isFile(path) && file.open(path)) return true;
    logUnusableFile(Log::Level::Error, "Savegame inexistente: ", path, whyUnreadable(path));
    return false;
}

// A coroutine can outlive the call that starts it, so the name is taken by value. A reference
// could be dangling after the first wait.
Routine GerenciaSaveGames::SaveSaveGame(std::string nomeDoSave, bool mostrarConfirmacao) {
    const std::vector<Ref<QENTile>> tiles = findComponents<QENTile>();
    if (tiles.empty()) {
        if (mostrarConfirmacao) MessageBox::show("Este recurso funciona só no mapa Valverde!");
        co_return;
    }
    Files::createFolders(folder());
    const std::string arqPraSalvar = folder() + nomeDoSave;
    Log::info("Vai salvar o savegame: {}", arqPraSalvar);
    // Tiles may be destroyed during this wait, which is why writeTiles tests each reference.
    co_await oneStep();

    if (const Files::WriteResult written = writeSave(arqPraSalvar, tiles)) {
        Log::info("Salvou OK o savegame: {}", arqPraSalvar);
        if (mostrarConfirmacao) MessageBox::show("Savegame criado com sucesso!\n" + arqPraSalvar);
    } else {
        Log::error("Deu ruim ao salvar o savegame: {}", arqPraSalvar);
        Log::warning("{}", written.error);
        if (mostrarConfirmacao)
            MessageBox::show(inLanguage("Deu ruim ao salvar o savegame:\n", "The game could not be saved:\n") +
                             arqPraSalvar + "\n" + whyNotWritten(written));
    }
}

Routine GerenciaSaveGames::LoadSaveGame() {
    Files::createFolders(folder());
    const std::string name = QenPrefs::GetString("arqSaveGame", kNone);
    const std::string arqSavegame = folder() + (staysInItsFolder(name) ? name : std::string(kNone));
    Log::info("Vai carregar o savegame: {}", arqSavegame);

    IniFile file;
    if (!openSaved(file, arqSavegame)) {
        MessageBox::show("Savegame inexistente: " + arqSavegame);
        // With no file to restore, the ordinary start takes over, and the flag must be down before
        // it runs.
        setRestoring(false);
        co_await nextFrame();
        co_await GerenciaTiles::CarregaCenaInicial();
        co_return;
    }
    if (const int unreadable = file.unreadableLines())
        Log::warning("{}: {} unreadable line(s); what they held takes its default", arqSavegame, unreadable);
    // Stays set after a restore that keeps the bus where it stood; startAnew() clears it for one
    // that does not.
    setRestoring(true);
    restoreChoices(file);
    Shortfall shortfall;
    markBusPlace(file, shortfall);

    int repeats = 0;
    // Reads tile1, tile2 and so on until a key gives kNone. A name that would leave its folder
    // reads as kNone as well, so it ends the list too.
    for (int contador = 1;; ++contador) {
        const std::string entradaDoIni = fmt::format("tile{}", contador);
        const std::string cenaDoMomento = readName(file, entradaDoIni, kNone);
        Log::info("Vai tentar carregar {}: - {}", entradaDoIni, cenaDoMomento);
        if (cenaDoMomento == kNone) {
            Log::info("Fim da lista de tiles do savegame, ou eh mapa nao continuo");
            break;
        }
        // Tested after the end of the list, so a full list of 256 ends quietly at tile257; only a
        // name under that key leads to the warning.
        if (contador > kMostSavedTiles) {
            Log::warning("{} lists more tiles than any map has; those from {} on are left out", arqSavegame,
                         entradaDoIni);
            break;
        }
        // Each tile is loaded once, however often the file names it.
        std::vector<std::string>& missing = shortfall.missingTiles;
        // A tile that failed before is not tried again either, which also keeps its name from
        // appearing twice in the message.
        if (GerenciaTiles::ChecaSeJaTaCarregada(cenaDoMomento) || std::ranges::count(missing, cenaDoMomento)) {
            ++repeats;
            continue;
        }
        std::vector<std::string> refused;
        const Vec3 place = readSavedVector(file, kSection, entradaDoIni + "_pos", refused);
        // A position that cannot be read in full makes the tile count as missing; it is not loaded
        // at a default place.
        if (!refused.empty()) {
            Log::error("{}: {} is no place for tile {}", arqSavegame, refused.front(), cenaDoMomento);
            missing.push_back(cenaDoMomento);
            continue;
        }
        Routine restoring = restoreTile(cenaDoMomento, place, missing);
        // Waiting here loads one tile at a time and keeps `missing` alive for as long as the
        // routine writes to it.
        co_await restoring;
    }
    if (repeats > 0) Log::warning("{}: {} tile line(s) repeat a tile named before", arqSavegame, repeats);
    // A tile that a map has lost, or renamed, would leave the bus to fall through the world.
    const Ref<Object> busPlace = GerenciaSaveGames::transformEntryPointDinamico;
    // Asked only now, when the tiles are in place. An unknown place needs no ground test, and a
    // marker that has gone counts as no ground.
    shortfall.noGround = !shortfall.placeUnknown && (!busPlace || !hasGroundBelow(busPlace->position()));
    if (shortfall.any()) reportRestoredInPart(arqSavegame, shortfall);
    if (shortfall.startsAnew()) {
        co_await startAnew();
        co_return;
    }
    // Marks the first scene as loaded, since the tiles were loaded here and not by
    // CarregaCenaInicial().
    GerenciaTiles::jaCarregouCenaInicial = true;
    GerenciaTiles::refreshLighting();
    Log::info("Carregou o savegame: {}", arqSavegame);
}

} // namespace vantor
