/*
 * Saves a trip to a savegame file and loads it back, on a small map whose scenes are registered in
 * code. A test either places tiles and a bus by hand, runs the save routine and compares the text
 * on disk, or writes the file itself, loads the map as a restore and checks the tile list, the
 * bus's place, the preferences and the message box. Requests and results pass through QenPrefs and
 * the static members of GerenciaTiles and CarregaBusNoInicio. A test that restores its own save
 * therefore clears the preferences first, so that what it reads back must come from the file.
 */
#include "core/GerenciaSaveGames.h"
#include "core/QenPrefs.h"
#include "mods/CarregaBusNoInicio.h"
#include "platform/files/Files.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/ui/MessageBox.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/Ground.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/QENTile.h"

namespace vantor {
namespace {

// Puts a tile in the running scene without loading one, already marked as fitted, so that a save
// can start at once.
QENTile& addTile(const std::string& name, Vec3 position) {
    QENTile& tile = Object::create(name).add<QENTile>();
    tile.object().setPosition(position);
    tile.jaEncaixouOTile = true;
    return tile;
}

class SaveGameTest : public EngineTest {
protected:
    SaveGameTest() {
        Scenes::add("Serra", [] { Object::create("Tiles").add<GerenciaTiles>(); });
        // The names are copied into strings and captured by value because the lambdas run later,
        // when a tile's scene is loaded. The scene is called map_tile, while the object inside it
        // carries the bare tile name that the savegame lists.
        for (const std::string name : {"0x0", "1x0"}) {
            Scenes::add("Serra_" + name, [name] {
                Object& tile = Object::create(name);
                tile.add<QENTile>();
                // The ground is a child of its tile, so a tile that is restored elsewhere takes
                // the ground with it. The tests that ask whether the bus would fall depend on
                // this.
                addGround(100).object().setParent(tile);
            });
        }
        // This scene loads but holds no QENTile, for a savegame that names something which is not
        // a tile.
        Scenes::add("Serra_bare", [] { Object::create("bare"); });
        QenPrefs::SetString("mapa", "Serra");
    }

    static void startTrip() {
        addTile("0x0", {-3000, 0, 0});
        // A detail scene is a QENTile too, but it must not reach the file: the expected text
        // numbers 0x0 as tile1 and 1x0 as tile2, with nothing between them.
        addTile("0x0_det1", {}).ehCenaDeDetalhes = true;
        addTile("1x0", {0, 2, 0});
        Object& bus = Object::create("Bus");
        bus.setTag("Player");
        // Halves and quarters are exact in a float, so the file shows 1.5 and 12.25 without a
        // rounding tail.
        bus.setPosition({1.5f, 12.25f, -3});
    }

    // Runs the save as a routine on a component made just for it, then gives it five frames to
    // finish. What is passed as meanwhile happens after the routine has started and before the
    // next frame, so it can change the scene under a save in progress.
    void save(const std::function<void()>& meanwhile = {}) {
        struct Button : Component {};
        Object::create("Save").add<Button>().startRoutine(GerenciaSaveGames::SaveSaveGame("1.txt", true));
        if (meanwhile) meanwhile();
        frames(5);
    }

    // Asks for a restore through the preferences, which must be set before the map loads. Whatever
    // the file holds, even if it does not exist, loading has to end: the first scene is marked as
    // loaded and no tile is still pending.
    void restore(const std::string& file) {
        QenPrefs::SetInt("loadSaveGame", 1);
        QenPrefs::SetString("arqSaveGame", file);
        Scenes::load("Serra");
        engine.advance(2);
        EXPECT_TRUE(GerenciaTiles::jaCarregouCenaInicial);
        EXPECT_EQ(GerenciaTiles::contadorCenasCarregando, 0);
    }

    std::string onDisk() { return Files::read(data.path() + "/savegames/1.txt").value_or("no file"); }
    // Looks at the last box found, so at least one must be open.
    static bool boxSays(const std::string& start) {
        return findComponents<MessageBox>().back()->text().starts_with(start);
    }
};

TEST_F(SaveGameTest, ATripSavedWhilePausedComesBack) {
    // The old content has a key that the new save does not write, so the exact comparison below
    // also shows that the file is replaced and not merged.
    data.write("savegames/1.txt", "[savegame]\nskin=old\n");
    QenPrefs::SetString("bus", "PAR1200");
    QenPrefs::SetInt("usarSkinEmbutida", 0);
    QenPrefs::SetString("skinDaPasta", "verão.png");
    startTrip();
    // The save has to finish at time scale 0, so it cannot depend on game time passing.
    Time::setScale(0);
    save();
    EXPECT_TRUE(boxSays("Savegame criado com sucesso!"));
    EXPECT_EQ(onDisk(),
              "\n[savegame]\nmapa=Serra\nentrypoint=DEFAULT\nehBusMod=0\nehSkinNativa=0\nbus=PAR1200\n"
              "skinDaPasta=verão.png\nposBusX=1.5\nposBusY=12.25\nposBusZ=-3\nrotBusX=0\nrotBusY=0\nrotBusZ=0\n"
              "tile1=0x0\ntile1_posX=-3000\ntile1_posY=0\ntile1_posZ=0\n"
              "tile2=1x0\ntile2_posX=0\ntile2_posY=2\ntile2_posZ=0\n");

    QenPrefs::DeleteAll();
    restore("1.txt");
    EXPECT_EQ(QenPrefs::GetString("bus", ""), "PAR1200");
    EXPECT_EQ(QenPrefs::GetString("skinDaPasta", ""), "verão.png");
    EXPECT_EQ(QenPrefs::GetInt("usarSkinEmbutida", 1), 0);
    // The bus is put back half a unit above its saved height: 12.25 becomes 12.75.
    EXPECT_EQ(CarregaBusNoInicio::entryPointPraPosicionar->position(), Vec3(1.5f, 12.75f, -3));
    EXPECT_EQ(findObject("0x0")->position(), Vec3(-3000, 0, 0));
    EXPECT_TRUE(findObject("1x0")->get<QENTile>()->jaEncaixouOTile);
}

TEST_F(SaveGameTest, ALiveryThatWasNeverChosenIsSavedAndRestoredAsTheBusWearsIt) {
    const struct {
        bool builtIn;
        const char* key;
        const char* unset;
    } cases[] = {{true, "skin", "default"}, {false, "skinDaPasta", ""}};
    startTrip();
    for (const auto& [builtIn, key, unset] : cases) {
        QenPrefs::DeleteAll();
        QenPrefs::SetInt("usarSkinEmbutida", builtIn);
        save();
        // The newlines on both sides make the whole line match, so "skinDaPasta=" followed by a
        // name would not pass for the empty value.
        EXPECT_NE(onDisk().find(fmt::format("\n{}={}\n", key, unset)), std::string::npos) << onDisk();
    }
    // These files leave the livery key out. The restore must still store the default, and the
    // fallback "none" tells a stored empty string from a key that is not there.
    for (const auto& [builtIn, key, unset] : cases) {
        data.write("savegames/2.txt", fmt::format("[savegame]\nmapa=Serra\nehSkinNativa={:d}\ntile1=1x0\n", builtIn));
        restore("2.txt");
        EXPECT_EQ(QenPrefs::GetString(key, "none"), unset);
    }
}

TEST_F(SaveGameTest, AModBusAndATileThatUnloadsDuringTheSave) {
    QenPrefs::SetInt("usarModBus", 1);
    QenPrefs::SetString("onibusDaPasta", "meu.ini");
    startTrip();
    // The tile goes away after the routine has started. The save must still complete, and the
    // restored list then holds just 1x0.
    save([] { findObject("0x0")->destroyNow(); });
    EXPECT_EQ(onDisk().find("\nbus="), std::string::npos);

    QenPrefs::DeleteAll();
    restore("1.txt");
    EXPECT_EQ(QenPrefs::GetInt("usarModBus", 0), 1);
    EXPECT_EQ(QenPrefs::GetString("onibusDaPasta", ""), "meu.ini");
    EXPECT_EQ(GerenciaTiles::listaDeCenas, std::vector<std::string>{"1x0"});
}

TEST_F(SaveGameTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
    QenPrefs::SetString("idioma", "pt-BR");
    data.write("savegames/1.txt", "the old trip");
    // There is no tile and no bus in the scene yet, so the save is refused with a message of its
    // own.
    save();
    EXPECT_TRUE(boxSays("Este recurso funciona só no mapa Valverde!"));

    startTrip();
    // The disk counts as full while the FullDisk object lives, which is until the lambda returns;
    // the box's text is copied out before that.
    const auto saveOnAFullDisk = [&] {
        const FullDisk full;
        save();
        return findComponents<MessageBox>().back()->text();
    };
    EXPECT_EQ(saveOnAFullDisk(),
              "Deu ruim ao salvar o savegame:\n" + data.path() + "/savegames/1.txt\no arquivo ficaria grande demais");
    QenPrefs::SetString("idioma", "en-US");
    EXPECT_EQ(saveOnAFullDisk(),
              "The game could not be saved:\n" + data.path() + "/savegames/1.txt\nthe file would be too large");
    findTagged("Player")->destroyNow();
    save();
    // Four saves have failed and three of them log this line. At most two ran under pt-BR, so the
    // log keeps its Portuguese wording when the box is in English.
    EXPECT_EQ(log.count("Deu ruim ao salvar o savegame: "), 3);
    EXPECT_EQ(onDisk(), "the old trip");
}

TEST_F(SaveGameTest, BadTilesNamesAndNumbersAreSkipped) {
    // The bus and skin values are paths, not plain names, and are replaced by "zok" and "default".
    // The numbering has a gap at tile5, and tile6 after it is not loaded.
    data.write("savegames/1.txt", "[savegame]\nmapa=Serra\nbus=../../etc\nskin=/etc/passwd\n"
                                  "tile1=gone\ntile2=bare\ntile3=gone\ntile4=1x0\ntile6=0x0\n");
    restore("1.txt");
    EXPECT_EQ(log.count("Nao achou o obj dela!"), 2);
    EXPECT_EQ(GerenciaTiles::listaDeCenas, std::vector<std::string>{"1x0"});
    EXPECT_EQ(QenPrefs::GetString("bus", ""), "zok");
    EXPECT_EQ(QenPrefs::GetString("skin", ""), "default");
    // The file gives no position, so the coordinates count as 0 and only the half unit of lift
    // remains.
    EXPECT_EQ(findObject("posTemp")->position(), Vec3(0, 0.5f, 0));
}

TEST_F(SaveGameTest, AnEditedOrDamagedPlaceNeverStrandsTheBusAndTheBoxSaysWhy) {
    QenPrefs::SetString("idioma", "pt-BR");
    // A trip that starts anew must not use this tile, left from before: the checks below expect
    // 0x0 for it.
    QenPrefs::SetString("tileQueTemOEntryPoint", "1x0");
    std::string manyTiles;
    // With tile1 from the common lines this makes 300 entries without a gap, which passes the
    // limit of 256.
    for (int n = 2; n <= 300; ++n) manyTiles += fmt::format("tile{}=1x0\n", n);
    const std::string restoredUpright = "\nO ônibus começa de pé onde estava.";
    const std::string startsAnew = "\nA viagem começa no início da linha.";
    // Tilts add up: 25 on both axes leans the bus by about 35 degrees (cos 25 × cos 25 = 0.82) and
    // is refused, while -10 with 355, which is -5, leans it by about 11 and passes. A bad rotation
    // costs only the tilt, and the bus stands upright in its place; a bad position costs the
    // place, and the trip starts anew. The heading is the file's 90, or 0 where rotBusY itself is
    // not a number.
    const struct Case {
        std::string lines;
        std::string reason; ///< After "...por inteiro: ", with the line that follows it; empty for a whole restore.
        float heading = 90; ///< Negative for any.
    } cases[] = {
        {"rotBusZ=180", "com rotBusZ=180 o ônibus não ficaria sobre as rodas." + restoredUpright},
        {"rotBusX=-60", "com rotBusX=-60 o ônibus não ficaria sobre as rodas." + restoredUpright},
        {"rotBusZ=95", "com rotBusZ=95 o ônibus não ficaria sobre as rodas." + restoredUpright},
        {"rotBusX=25\nrotBusZ=25", "com rotBusX=25, rotBusZ=25 o ônibus não ficaria sobre as rodas." + restoredUpright},
        {"rotBusX=1e30\nrotBusZ=1e30",
         "com rotBusX=1e30, rotBusZ=1e30 o ônibus não ficaria sobre as rodas." + restoredUpright, -1},
        {"rotBusX=-10\nrotBusZ=355", ""},
        {"rotBusY=nan", "rotBusY=nan não é um número." + restoredUpright, 0},
        {"rotBusX=inf\nrotBusZ=180",
         "rotBusX=inf não é um número; com rotBusZ=180 o ônibus não ficaria sobre as rodas." + restoredUpright},
        {"posBusX=nan", "posBusX=nan não é um número." + startsAnew},
        {"posBusY=inf\nposBusZ=1e99", "posBusY=inf, posBusZ=1e99 não são números." + startsAnew},
        {"posBusY=-5000", "não há chão onde o ônibus estava." + startsAnew},
        {manyTiles, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.lines.substr(0, 40));
        // The case's lines come before the common ones because the first of two equal keys counts
        // here: rotBusY=nan has to win over rotBusY=90.
        data.write("savegames/1.txt", "[savegame]\nmapa=Serra\nentrypoint=Centro\n" + each.lines +
                                          "\nposBusX=10\nposBusY=2\nposBusZ=-3\nrotBusY=90\ntile1=1x0\n");
        restore("1.txt");
        const bool anew = each.reason.ends_with(startsAnew);
        // A tile is loaded once, however often the file names it; a trip that starts anew has its line's start tile.
        EXPECT_EQ(findObjects(anew ? "0x0" : "1x0").size(), 1u);
        EXPECT_EQ(GerenciaTiles::listaDeCenas, std::vector<std::string>{anew ? "0x0" : "1x0"});
        if (each.reason.empty()) {
            EXPECT_TRUE(findComponents<MessageBox>().empty());
            EXPECT_TRUE(GerenciaTiles::loadSaveGame);
            continue;
        }
        const auto boxes = findComponents<MessageBox>();
        // Each round loads the map again, so a box from the round before must be gone by now.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front()->text(), "Não foi possível restaurar o savegame por inteiro: " + each.reason);
        EXPECT_TRUE(log.has("could not be restored in full: "));
        // An empty reference means that no saved place is imposed on the bus.
        const Ref<Object> place = CarregaBusNoInicio::entryPointPraPosicionar;
        if (anew) {
            EXPECT_FALSE(place);
            EXPECT_FALSE(GerenciaTiles::loadSaveGame);
            continue;
        }
        ASSERT_TRUE(place);
        EXPECT_EQ(place->position(), Vec3(10, 2.5f, -3));
        EXPECT_LT(angleBetween(place->rotation() * kUp, kUp), 0.01f);
        if (each.heading >= 0) {
            // The check of the up direction passes for any heading, so the whole rotation is
            // compared as well.
            EXPECT_LT(angleBetween(place->rotation(), fromEuler({0, each.heading, 0})), 0.01f);
        }
    }
    EXPECT_TRUE(log.has("lists more tiles than any map has; those from tile257 on are left out"));
}

TEST_F(SaveGameTest, ATileThatIsGoneIsReportedAndTheTripStartsAnewWhereTheBusWouldFall) {
    QenPrefs::SetString("idioma", "pt-BR");
    QenPrefs::SetString("tileQueTemOEntryPoint", "1x0");
    const std::string saved = "[savegame]\nmapa=Serra\nentrypoint=Centro\nposBusX=300\ntile1=1x0\ntile2=9x9\n";
    // The bus is at x=300 and the ground moves with tile 1x0. With the tile at 300 the bus has
    // ground below it and keeps its place although 9x9 is missing; with the tile at 3000 it would
    // fall, so the trip starts anew.
    struct Case {
        const char* under;
        bool startsAnew;
    } cases[] = {{"tile1_posX=300", false}, {"tile1_posX=3000", true}};
    for (const Case& each : cases) {
        data.write("savegames/1.txt", saved + each.under + "\n");
        restore("1.txt");
        EXPECT_TRUE(log.has("could not be restored in full: tile 9x9 is missing"));
        EXPECT_EQ(findComponents<MessageBox>().back()->text(),
                  std::string("Não foi possível restaurar o savegame por inteiro: falta o trecho 9x9 do mapa.") +
                      (each.startsAnew ? "\nA viagem começa no início da linha." : ""));
        EXPECT_EQ(GerenciaTiles::loadSaveGame, !each.startsAnew);
        EXPECT_EQ(bool(CarregaBusNoInicio::entryPointPraPosicionar), !each.startsAnew);
        // A line that the catalogue does not list starts, as a new trip would, at the centre tile.
        EXPECT_EQ(GerenciaTiles::listaDeCenas, std::vector<std::string>{each.startsAnew ? "0x0" : "1x0"});
        EXPECT_EQ(QenPrefs::GetString("entrypoint", ""), "Centro");
    }
}

TEST_F(SaveGameTest, WithoutItsFileTheTripBeginsAtTheStartTile) {
    QenPrefs::SetString("tileQueTemOEntryPoint", "1x0");
    // A name that leads out of the savegame folder gets the same answer as a file that does not
    // exist.
    for (const char* name : {"9.txt", "../settings.txt"}) {
        restore(name);
        EXPECT_TRUE(boxSays("Savegame inexistente: "));
        // The request is withdrawn, so the next load of a map is an ordinary trip.
        EXPECT_EQ(QenPrefs::GetInt("loadSaveGame", 1), 0);
        EXPECT_EQ(findObjects("1x0").size(), 1u);
    }
}

} // namespace
} // namespace vantor
