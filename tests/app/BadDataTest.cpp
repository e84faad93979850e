/*
 * Runs the whole game on damaged settings, an absurd savegame and a data folder that cannot be
 * made. In each case a trip must become ready without a recorded fault. The settings and folder
 * tests share play(), which also visits the option scenes and checks that the bus is at a finite
 * position.
 */
#include "bus/QENControlesBus.h"
#include "core/QenPrefs.h"
#include "platform/files/Files.h"
#include "platform/files/Text.h"
#include "platform/math/Random.h"
#include "platform/scene/Scenes.h"
#include "playtest/Trip.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

constexpr const char* kOptionScenes[] = {"op graficos", "op jogo", "op som", "op vozes", "op extras", "op extras 2"};

/// Starts the game, looks at every option and begins a trip.
void play(const std::string& dataFolder) {
    Game game(Edition::Road, {.dataFolder = dataFolder});
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) game.engine().step();
    };
    runFrames(5);
    for (const char* scene : kOptionScenes) {
        Scenes::load(scene);
        runFrames(3);
    }
    beginTrip("Nsenior", "Litoral", "5511_ida");
    // The bound makes a load that hangs fail the assertion below instead of running forever.
    for (int frame = 0; frame < 20000 && !tripIsReady(); ++frame) runFrames(1);
    ASSERT_TRUE(tripIsReady());
    runFrames(120);
    EXPECT_TRUE(isFinite(playerBus()->object().position()));
    EXPECT_EQ(Faults::count(), 0);
}

std::string withEveryNumber(const std::string& settings, const std::string& number) {
    std::string changed;
    for (const std::string& line : split(settings, '\n')) {
        const auto equals = line.find('=');
        // Only values that parse as numbers are replaced: with "0", the line "a=7" becomes "a=0",
        // while "b=text" and a line without an equals sign pass unchanged.
        const bool holdsNumber = equals != line.npos && parseFloat(line.substr(equals + 1));
        changed += (holdsNumber ? line.substr(0, equals + 1) + number : line) + "\n";
    }
    return changed;
}

TEST(BadData, TheGamePlaysWhateverTheSettingsFileHolds) {
    const TempFolder data;
    play(data.path());
    // The first run has left a settings file, so the damaged variants start from what the game
    // itself wrote.
    const std::string good = *Files::read(data.path() + "/settings.txt");
    std::string noise(4000, '\0');
    Rng rng;
    for (char& byte : noise) byte = char(rng.next());

    // In turn: empty, cut in half, random bytes, then every number at the two ends of a 32-bit
    // integer, at zero and close to the largest float.
    for (const std::string& settings :
         {std::string(), good.substr(0, good.size() / 2), noise, withEveryNumber(good, "2147483647"),
          withEveryNumber(good, "-2147483648"), withEveryNumber(good, "0"), withEveryNumber(good, "3e38")}) {
        SCOPED_TRACE(settings.substr(0, 60));
        data.write("settings.txt", settings);
        play(data.path());
    }
}

TEST(BadData, AnAbsurdSavegameStillStartsATrip) {
    const TempFolder data;
    // Mixes a skin path that climbs out of its folder with huge, tiny and NaN coordinates, and
    // lists a second tile that has no position.
    data.write("savegames/1.txt",
               "[savegame]\nmapa=Litoral\nentrypoint=5511_ida\nbus=Nsenior\nskin=../../x\n"
               "posBusX=3e38\nposBusY=-1e30\nposBusZ=NaN\nrotBusY=1e20\ntile1=0x0\ntile1_posX=3e38\ntile2=9x9\n");
    Game game(Edition::Road, {.dataFolder = data.path()});
    beginTrip("Nsenior", "Litoral", "5511_ida");
    // The save is chosen before `advance` steps the engine, so the loading trip can find it.
    QenPrefs::SetString("arqSaveGame", "1");
    QenPrefs::SetInt("loadSaveGame", 1);
    game.engine().advance(15);
    EXPECT_TRUE(tripIsReady());
    EXPECT_EQ(Faults::count(), 0);
}

TEST(BadData, ADataFolderThatCannotBeWrittenIsReportedAndTheGameStillPlays) {
    // Permissions would not stop root, but nobody can make a folder inside a file.
    const TempFolder parent;
    // Must exist before play(), since the message is expected among what is logged during that
    // run.
    const LogCapture log;
    play(parent.write("file", "") + "/data");
    EXPECT_TRUE(log.has("nothing will be saved"));
}

} // namespace
} // namespace vantor
