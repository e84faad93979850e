// The sample mod with one of its files broken in one way: the log says which file and why, and the player either
// drives with the rest or is back at the entry menu with a message that says the same.
#include "bus/QENControlesBus.h"
#include "mods/CarregaBusNoInicio.h"
#include "platform/files/Files.h"
#include "platform/files/Text.h"
#include "platform/math/Random.h"
#include "platform/scene/Find.h"
#include "platform/ui/MessageBox.h"
#include "playtest/Trip.h"
#include "support/SampleMod.h"

#include <filesystem>

namespace vantor {
namespace {

namespace fs = std::filesystem;

std::string sound() { return *Files::read(Files::assetPath("baked/sounds/bus/beep.wav")); }

std::string noise(std::size_t size) {
    Rng rng;
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = char(rng.next());
    return bytes;
}

enum class Outcome { Drives, Menu };

struct BrokenFile {
    const char* name;
    std::function<void(const SampleMod&)> breakIt;
    /// In a warning or an error, before the reason: the path as it was resolved. "{data}" stands for the
    /// data folder and "{mod}" for the mod's folder.
    std::string path;
    std::string reason;
    Outcome outcome;
};

const BrokenFile kBrokenFiles[] = {
    {"ModelMissing", [](auto& mod) { mod.set("models.txt", "model1", "models/none.3ds"); }, "{mod}/models/none.3ds",
     "missing", Outcome::Drives},
    {"ModelFolder", [](auto& mod) { mod.set("models.txt", "model1", "models"); }, "{mod}/models", "a folder",
     Outcome::Drives},
    {"ModelOutside", [](auto& mod) { mod.set("models.txt", "model1", "../../secret.3ds"); }, "{data}/secret.3ds",
     "outside", Outcome::Drives},
    {"ModelAbsolute", [](auto& mod) { mod.set("models.txt", "model1", mod.dataFolder() + "/secret.3ds"); },
     "{mod}{data}/secret.3ds", "missing", Outcome::Drives},
    {"ModelLinkLeadingOut",
     [](auto& mod) {
         mod.link("models/link.3ds", mod.dataFolder() + "/secret.3ds");
         mod.set("models.txt", "model1", "models/link.3ds");
     },
     "{data}/secret.3ds", "a link leading outside", Outcome::Drives},
    {"ModelEmpty", [](auto& mod) { mod.write("models/body.3ds", ""); }, "{mod}/models/body.3ds", "the file is empty",
     Outcome::Menu},
    {"ModelCutToItsHeader", [](auto& mod) { mod.cut("models/body.3ds", 16); }, "{mod}/models/body.3ds",
     "cut short at byte 16 of", Outcome::Menu},
    {"ModelCutInsideAnObject", [](auto& mod) { mod.cut("models/markers.3ds", 40); }, "{mod}/models/markers.3ds",
     "cut short at byte 40 of", Outcome::Menu},
    {"ModelCutAtHalf", [](auto& mod) { mod.cut("models/body.3ds", 300000); }, "{mod}/models/body.3ds",
     "cut short at byte 300000 of", Outcome::Drives},
    {"ModelASound", [](auto& mod) { mod.write("models/body.3ds", sound()); }, "{mod}/models/body.3ds", "not a 3DS file",
     Outcome::Menu},
    {"ModelRandomBytes", [](auto& mod) { mod.write("models/body.3ds", noise(5000)); }, "{mod}/models/body.3ds",
     "not a 3DS file", Outcome::Menu},
    {"ModelsFileMissing", [](auto& mod) { mod.set("../Circular.ini", "models1", "none.txt"); }, "{mod}/none.txt",
     "missing", Outcome::Drives},
    {"TextureASound", [](auto& mod) { mod.write("textures/paint.png", sound()); }, "{mod}/textures/paint.png",
     "not a PNG or JPEG picture", Outcome::Drives},
    {"TextureCut", [](auto& mod) { mod.cut("textures/trim.png", 4000); }, "{mod}/textures/trim.png", "the decoder says",
     Outcome::Drives},
    {"LiveryFileMissing", [](auto& mod) { fs::remove(mod.path("skins/colour.txt")); }, "{mod}/skins/colour.txt",
     "missing", Outcome::Drives},
    {"LiveryPictureMissing", [](auto& mod) { mod.set("skins/colour.txt", "skin001", "none.png"); },
     "{mod}/skins/none.png", "missing", Outcome::Drives},
    {"LiveryPictureRandomBytes", [](auto& mod) { mod.write("skins/colour.png", noise(5000)); },
     "{mod}/skins/colour.png", "not a PNG or JPEG picture", Outcome::Drives},
    {"LightsFileOutside", [](auto& mod) { mod.set("../Circular.ini", "lights1", "../../settings.txt"); },
     "{data}/settings.txt", "outside", Outcome::Drives},
    {"DoorFileAFolder", [](auto& mod) { mod.set("../Circular.ini", "rightdoor2", "doors"); }, "{mod}/doors", "a folder",
     Outcome::Drives},
    {"MainFileMissing", [](auto& mod) { fs::remove(mod.buses() + "/Circular.ini"); }, "{data}/buses/Circular.ini",
     "missing", Outcome::Menu},
    {"MainFileNoTemplate", [](auto& mod) { mod.set("../Circular.ini", "template", "4X2"); },
     "{data}/buses/Circular.ini", "\"4X2\" is not one of the templates", Outcome::Menu},
};

void PrintTo(const BrokenFile& row, std::ostream* out) { *out << row.name; }

class BrokenMod : public ModTrip, public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenMod, SaysWhichFileAndWhyAndThePlayerDrivesOrIsBackAtTheMenu) {
    const BrokenFile& row = GetParam();
    row.breakIt(mod);
    startTrip();

    const std::string modFolder = mod.path("").substr(0, mod.path("").size() - 1);
    const std::string path = replaceAll(replaceAll(row.path, "{mod}", modFolder), "{data}", mod.dataFolder());
    EXPECT_TRUE(complains(path, row.reason)) << path << ": " << row.reason;
    EXPECT_EQ(Faults::count(), 0);
    if (row.outcome == Outcome::Menu) {
        EXPECT_TRUE(atMenu());
        EXPECT_TRUE(contains(notice(), "Circular.ini") && contains(notice(), row.reason)) << notice();
    } else {
        ASSERT_TRUE(tripIsReady());
        EXPECT_TRUE(drivesOff());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenMod, testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModTrip, AReloadThatFailsKeepsTheRunningBusAndOneThatWorksReplacesIt) {
    startTrip();
    ASSERT_TRUE(tripIsReady());
    const Ref<QENControlesBus> running = playerBus();
    const std::string body = mod.file("models/body.3ds");
    mod.cut("models/body.3ds", 16);
    findComponent<CarregaBusNoInicio>()->RecarregaBusaoAtualAgora();
    frames(120);
    EXPECT_TRUE(running && playerBus() == running);
    EXPECT_TRUE(complains(mod.path("models/body.3ds"), "cut short at byte 16 of"));
    EXPECT_TRUE(contains(notice(), "cut short at byte 16 of")) << notice();
    findComponent<MessageBox>()->close();
    EXPECT_TRUE(drivesOff());

    mod.write("models/body.3ds", body);
    findComponent<CarregaBusNoInicio>()->RecarregaBusaoAtualAgora();
    frames(120);
    EXPECT_FALSE(running);
    ASSERT_TRUE(tripIsReady());
    EXPECT_TRUE(drivesOff());
    EXPECT_EQ(Faults::count(), 0);
}

} // namespace
} // namespace vantor
