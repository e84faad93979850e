/*
 * Runs the whole game on the Valverde map to check that a saved trip survives a restart. The first
 * test drives and saves in one Game, lets it close, and restores in a second Game on the same data
 * folder; the second test restores a handwritten file whose tile does not exist. The folder is
 * declared before the games and so outlives them, and the inner block ends the first game before
 * the second begins.
 */
#include "controls/QenMobileControls.h"
#include "controls/gps/StartPoints.h"
#include "core/QenPrefs.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

TEST(SavedTrip, ComesBackInAnotherRunAfterAnOriginShiftAndAPause) {
    const TempFolder data;
    // Measures from tile 0x0 because the floating origin moves the whole world: absolute positions
    // from two runs cannot be compared.
    const auto placeOnTheMap = [] { return findTagged("Player")->position() - findObject("0x0")->position(); };
    Vec3 savedPlace;
    Quat savedHeading;
    {
        Game game(Edition::Road, {.dataFolder = data.path()});
        QenPrefs::SetString("mapa", "Valverde");
        QenPrefs::SetString("entrypoint", "101C-10 TP");
        QenPrefs::SetString("bus", "PAR1200");
        QenPrefs::SetString("skin", "branca");
        QenPrefs::SetInt("freioEstacionamento", 0);
        QenPrefs::SetInt("tipoControleIdSalvo", int(tdsControles::teclado));
        // A low threshold makes the origin shift early; the assertion on originOffset below
        // confirms that it did before anything is measured.
        QenPrefs::SetFloat("floating_origin_threshold", 100);
        Scenes::load("Valverde");
        game.engine().advance(12);
        ASSERT_GT(length(Scenes::originOffset()), 100);
        const Vec3 start = placeOnTheMap();
        Input::Feed::key(Key::M, true);
        Input::Feed::key(Key::M, false);
        Input::Feed::key(Key::Up, true);
        game.engine().advance(5);
        Input::Feed::key(Key::Up, false);

        Time::setScale(0);
        QenMobileControls::instance->ClicouSalvarSaveGameNum(1);
        game.engine().advance(0.5f);
        savedPlace = placeOnTheMap();
        savedHeading = findTagged("Player")->rotation();
        ASSERT_GT(distance(savedPlace, start), 5);
        // Changed after the save, so the second run can get PAR1200 and branca only from the
        // savegame and not from the settings.
        QenPrefs::SetString("bus", "zok");
        QenPrefs::SetString("skin", "default");
    }
    EXPECT_NE(Files::read(data.path() + "/settings.txt")->find("\nDPT_PAR1200="), std::string::npos);

    Game game(Edition::Road, {.dataFolder = data.path()});
    QenPrefs::SetInt("freioEstacionamento", 1);
    QenPrefs::SetInt("loadSaveGame", 1);
    QenPrefs::SetString("arqSaveGame", "1.txt");
    Scenes::load("Valverde");
    game.engine().advance(10);
    EXPECT_EQ(findTagged("Player")->name(), "PAR1200");
    EXPECT_EQ(QenPrefs::GetString("skin", ""), "branca");
    EXPECT_LT(distance(placeOnTheMap(), savedPlace), 0.5f);
    EXPECT_LT(angleBetween(findTagged("Player")->rotation(), savedHeading), 2);
    EXPECT_EQ(Faults::count(), 0);
}

// Tile 99x99 does not exist, so nothing holds the bus at x=500. It has to appear within one unit
// of the start point of the line named in the file, on tile 0x1, and not on the tile remembered
// from another line.
TEST(SavedTrip, WhoseTileIsGoneStartsOnSolidGroundAtItsLinesStart) {
    const TempFolder data;
    data.write("savegames/1.txt", "[savegame]\nmapa=Valverde\nentrypoint=101C-10 TS\nbus=PAR1200\nposBusX=500\n"
                                  "posBusY=20\ntile1=99x99\n");
    Game game(Edition::Road, {.dataFolder = data.path()});
    QenPrefs::SetString("tileQueTemOEntryPoint", "-1x0"); // Of the last trip, on another line.
    QenPrefs::SetInt("loadSaveGame", 1);
    QenPrefs::SetString("arqSaveGame", "1.txt");
    Scenes::load("Valverde");
    game.engine().advance(15);
    const Ref<Object> start = findStartPoint("101C-10 TS");
    ASSERT_TRUE(start && findObject("0x1"));
    EXPECT_LT(distance(findTagged("Player")->position(), start->position()), 1);
    EXPECT_EQ(Faults::count(), 0);
}

} // namespace
} // namespace vantor
