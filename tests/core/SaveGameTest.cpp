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
        for (const std::string name : {"0x0", "1x0"}) {
            Scenes::add("Serra_" + name, [name] {
                Object& tile = Object::create(name);
                tile.add<QENTile>();
                addGround(100).object().setParent(tile);
            });
        }
        Scenes::add("Serra_bare", [] { Object::create("bare"); });
        QenPrefs::SetString("mapa", "Serra");
    }

    static void startTrip() {
        addTile("0x0", {-3000, 0, 0});
        addTile("0x0_det1", {}).ehCenaDeDetalhes = true;
        addTile("1x0", {0, 2, 0});
        Object& bus = Object::create("Bus");
        bus.setTag("Player");
        bus.setPosition({1.5f, 12.25f, -3});
    }

    void save(const std::function<void()>& meanwhile = {}) {
        struct Button : Component {};
        Object::create("Save").add<Button>().startRoutine(GerenciaSaveGames::SaveSaveGame("1.txt", true));
        if (meanwhile) meanwhile();
        frames(5);
    }

    void restore(const std::string& file) {
        QenPrefs::SetInt("loadSaveGame", 1);
        QenPrefs::SetString("arqSaveGame", file);
        Scenes::load("Serra");
        engine.advance(2);
        EXPECT_TRUE(GerenciaTiles::jaCarregouCenaInicial);
        EXPECT_EQ(GerenciaTiles::contadorCenasCarregando, 0);
    }

    std::string onDisk() { return Files::read(data.path() + "/savegames/1.txt").value_or("no file"); }
    static bool boxSays(const std::string& start) {
        return findComponents<MessageBox>().back()->text().starts_with(start);
    }
};

TEST_F(SaveGameTest, ATripSavedWhilePausedComesBack) {
    data.write("savegames/1.txt", "[savegame]\nskin=old\n");
    QenPrefs::SetString("bus", "PAR1200");
    QenPrefs::SetInt("usarSkinEmbutida", 0);
    QenPrefs::SetString("skinDaPasta", "verão.png");
    startTrip();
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
        EXPECT_NE(onDisk().find(fmt::format("\n{}={}\n", key, unset)), std::string::npos) << onDisk();
    }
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
    save([] { findObject("0x0")->destroyNow(); });
    EXPECT_EQ(onDisk().find("\nbus="), std::string::npos);

    QenPrefs::DeleteAll();
    restore("1.txt");
    EXPECT_EQ(QenPrefs::GetInt("usarModBus", 0), 1);
    EXPECT_EQ(QenPrefs::GetString("onibusDaPasta", ""), "meu.ini");
    EXPECT_EQ(GerenciaTiles::listaDeCenas, std::vector<std::string>{"1x0"});
}

TEST_F(SaveGameTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
    data.write("savegames/1.txt", "the old trip");
    save();
    EXPECT_TRUE(boxSays("Este recurso funciona só no mapa Valverde!"));

    startTrip();
    {
        const FullDisk full;
        save();
    }
    EXPECT_TRUE(boxSays("Deu ruim ao salvar o savegame:"));
    findTagged("Player")->destroyNow();
    save();
    EXPECT_EQ(log.count("Deu ruim ao salvar o savegame: "), 2);
    EXPECT_EQ(onDisk(), "the old trip");
}

TEST_F(SaveGameTest, BadTilesNamesAndNumbersAreSkipped) {
    data.write("savegames/1.txt", "[savegame]\nmapa=Serra\nbus=../../etc\nskin=/etc/passwd\nposBusX=1e99\nposBusZ=NaN\n"
                                  "tile1=gone\ntile2=bare\ntile3=1x0\ntile5=0x0\n");
    restore("1.txt");
    EXPECT_EQ(log.count("Nao achou o obj dela!"), 2);
    EXPECT_EQ(GerenciaTiles::listaDeCenas, std::vector<std::string>{"1x0"});
    EXPECT_EQ(QenPrefs::GetString("bus", ""), "zok");
    EXPECT_EQ(QenPrefs::GetString("skin", ""), "default");
    EXPECT_EQ(findObject("posTemp")->position(), Vec3(0, 0.5f, 0));
}

TEST_F(SaveGameTest, ATileThatIsGoneIsReportedAndTheTripStartsAnewWhereTheBusWouldFall) {
    QenPrefs::SetString("idioma", "pt-BR");
    QenPrefs::SetString("tileQueTemOEntryPoint", "1x0");
    const std::string saved = "[savegame]\nmapa=Serra\nentrypoint=Centro\nposBusX=300\ntile1=1x0\ntile2=9x9\n";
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
    for (const char* name : {"9.txt", "../settings.txt"}) {
        restore(name);
        EXPECT_TRUE(boxSays("Savegame inexistente: "));
        EXPECT_EQ(QenPrefs::GetInt("loadSaveGame", 1), 0);
        EXPECT_EQ(findObjects("1x0").size(), 1u);
    }
}

} // namespace
} // namespace vantor
