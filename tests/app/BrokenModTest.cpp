// The sample mods with one of their files broken in one way: the log says which file and why, and the player either
// drives with the rest or is back at the entry menu (or, with the OBJ bus, in the bus that was running) with a message
// that says the same.
#include "bus/QENControlesBus.h"
#include "controls/cameras/MouseOrbitCamera.h"
#include "core/QENCONTROL.h"
#include "mods/CarregaBusNoInicio.h"
#include "mods/obj/VeiculoSimples.h"
#include "platform/files/Files.h"
#include "platform/files/Text.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Find.h"
#include "platform/ui/MessageBox.h"
#include "playtest/Trip.h"
#include "support/SampleMod.h"

#include <filesystem>

namespace vantor {
namespace {

namespace fs = std::filesystem;

// A sound in working order, for rows that store it under a model's or a picture's name: the name's
// ending is right, so just the content can give it away. beep.wav has to be among the baked
// assets, as the read is dereferenced at once.
std::string sound() { return *Files::read(Files::assetPath("baked/sounds/bus/beep.wav")); }

// One draw per byte. In 64 << 10 = 65536 evenly spread bytes about 65536 / 256 = 256 are an equals
// sign, so a settings reader that took any line with an equals sign for a setting would not give
// the reason that the rows expect: no line of the form key=value.
std::string noise(std::size_t size) {
    Rng rng;
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = char(rng.next());
    return bytes;
}

/// A whole 3DS file, with an empty editor block and no object.
const std::string kNoObject("\x4d\x4d\x0c\0\0\0\x3d\x3d\x06\0\0\0", 12);

enum class Outcome { Drives, Menu };

struct BrokenFile {
    // Ends up as the last part of the test's name, so it must be unique in the table and hold just
    // letters, digits and underscores, or GoogleTest refuses it.
    const char* name;
    // Changes the files on disk before the trip starts. It gets a const SampleMod, so a row can
    // call just the const members.
    std::function<void(const SampleMod&)> breakIt;
    /// In a warning or an error, before the reason: the path as the mod names it. Here and in the reason, "{data}"
    /// stands for the data folder and "{mod}" for the mod's folder.
    std::string path;
    // Often a piece of the message, cut before a detail the row need not know: "cut short at byte
    // 16 of" stops short of the file's full size. For Menu rows the same text is looked for in the
    // box as well as in the log.
    std::string reason;
    // Cannot be told from the file's name: body.3ds cut at byte 300000 still drives, but cut at
    // byte 16 it leads to the menu; markers.3ds missing still drives, but cut at byte 40 it leads
    // to the menu.
    Outcome outcome;
};

// Paths given to the helpers start at the mod's folder, which lies in {data}/buses; so
// ../Circular.ini is the main file beside that folder, and ../../secret.3ds has left buses. Where
// set has a fourth argument it is the section, as the expected "[posCenterOfMass1] posY=1e30"
// shows. A row with a wrong number expects the section and the key with its value as typed, then
// what is wrong with it.
const BrokenFile kBrokenFiles[] = {
    {"ModelMissing", [](auto& mod) { mod.set("models.txt", "model1", "models/none.3ds"); }, "{mod}/models/none.3ds",
     "missing", Outcome::Menu},
    {"ModelFolder", [](auto& mod) { mod.set("models.txt", "model1", "models"); }, "{mod}/models", "a folder",
     Outcome::Menu},
    {"ModelOutside", [](auto& mod) { mod.set("models.txt", "model1", "../../secret.3ds"); }, "{data}/secret.3ds",
     "outside", Outcome::Menu},
    {"ModelAbsolute", [](auto& mod) { mod.set("models.txt", "model1", mod.dataFolder() + "/secret.3ds"); },
     "{mod}{data}/secret.3ds", "missing", Outcome::Menu},
    {"ModelLinkLeadingOut",
     [](auto& mod) {
         // The name the mod gives lies within its folder, so a check of the written path would let
         // it through; the link has to be followed before the place is judged. The first argument
         // is where the link goes, the second what it points to.
         mod.link("models/link.3ds", mod.dataFolder() + "/secret.3ds");
         mod.set("models.txt", "model1", "models/link.3ds");
     },
     "{mod}/models/link.3ds", "a link to {data}/secret.3ds, outside {data}/buses", Outcome::Menu},
    {"ModelLinkToZeroes",
     [](auto& mod) {
         // The real file makes room first: a symbolic link cannot be made under a name that is
         // taken.
         fs::remove(mod.path("models/markers.3ds"));
         // Reading /dev/zero never comes to an end, so a loader that opened the link and read to
         // the end of the file would hang here. The refusal has to come before the read.
         mod.link("models/markers.3ds", "/dev/zero");
     },
     "{mod}/models/markers.3ds", "a link to /dev/zero, outside {data}/buses", Outcome::Drives},
    {"ModelLoopOfLinks",
     [](auto& mod) {
         fs::remove(mod.path("models/markers.3ds"));
         // The link points at itself, so following it never arrives at a file and the system gives
         // up with an error. The reason must tell this apart from a file that is missing.
         mod.link("models/markers.3ds", mod.path("models/markers.3ds"));
     },
     "{mod}/models/markers.3ds", "a loop of links", Outcome::Drives},
    {"MarkersMissing", [](auto& mod) { mod.set("models.txt", "model2", "models/none.3ds"); }, "{mod}/models/none.3ds",
     "missing", Outcome::Drives},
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
     "missing", Outcome::Menu},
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
    {"BrakeSoundsFromOutside", [](auto& mod) { mod.set("sounds.txt", "random_file_dir", "../../../../etc"); },
     "{mod}/../../../../etc", "outside {data}/buses", Outcome::Drives},
    {"TextureOfManyObjects", [](auto& mod) { mod.write("textures/trim.png", noise(5000)); }, "{mod}/textures/trim.png",
     "not a PNG or JPEG picture", Outcome::Drives},
    {"ModelsListOfThousands",
     [](auto& mod) {
         std::string list = "[part1_3ds]\nmodel1=models/body.3ds\nmodel2=models/markers.3ds\n";
         // Numbers 3 to 5000 add 4998 names of files that are not there, after the two that are.
         // {0} is used twice, so model7 names models/none7.3ds.
         for (int number = 3; number <= 5000; ++number) list += fmt::format("model{0}=models/none{0}.3ds\n", number);
         mod.write("models.txt", list);
     },
     "{mod}/models.txt", "the list \"model\" of [part1_3ds] is cut at 1000 models", Outcome::Drives},
    // Files that leave nothing of the bus to see.
    {"MainFileWithoutModels",
     [](auto& mod) { mod.write("../Circular.ini", replaceAll(mod.file("../Circular.ini"), "\nmodels1=", "\n;")); },
     "{data}/buses/Circular.ini", "it names no models file", Outcome::Menu},
    {"MainFileEmpty", [](auto& mod) { mod.write("../Circular.ini", ""); }, "{data}/buses/Circular.ini", "empty",
     Outcome::Menu},
    {"MainFileRandomBytes", [](auto& mod) { mod.write("../Circular.ini", noise(64 << 10)); },
     "{data}/buses/Circular.ini", "not a settings file: no line of the form key=value", Outcome::Menu},
    {"ModelsFileRandomBytes", [](auto& mod) { mod.write("models.txt", noise(5000)); }, "{mod}/models.txt",
     "not a settings file: no line of the form key=value", Outcome::Menu},
    {"ModelWithNoObject", [](auto& mod) { mod.write("models/body.3ds", kNoObject); }, "{mod}/models/body.3ds",
     "holds no object", Outcome::Menu},
    {"BothModelsWithNoObject",
     [](auto& mod) {
         mod.write("models/body.3ds", kNoObject);
         mod.write("models/markers.3ds", kNoObject);
     },
     "{mod}/models/body.3ds", "holds no object", Outcome::Menu},
    // Numbers that no bus can have: the key's default serves, and the bus drives.
    {"MassZero", [](auto& mod) { mod.set("../Circular.ini", "mass1", "0"); }, "{data}/buses/Circular.ini",
     "[data] mass1=0: not a number from 100 to 200000 kg; 14500 serves instead", Outcome::Drives},
    {"MassNegative", [](auto& mod) { mod.set("../Circular.ini", "mass1", "-14500"); }, "{data}/buses/Circular.ini",
     "[data] mass1=-14500: not a number from", Outcome::Drives},
    {"MassTiny", [](auto& mod) { mod.set("../Circular.ini", "mass1", "1e-30"); }, "{data}/buses/Circular.ini",
     "[data] mass1=1e-30: not a number from", Outcome::Drives},
    {"MassOfAGram", [](auto& mod) { mod.set("../Circular.ini", "mass1", "0.001"); }, "{data}/buses/Circular.ini",
     "[data] mass1=0.001: not a number from", Outcome::Drives},
    {"MassHuge", [](auto& mod) { mod.set("../Circular.ini", "mass1", "1e30"); }, "{data}/buses/Circular.ini",
     "[data] mass1=1e30: not a number from", Outcome::Drives},
    {"MassNotANumber", [](auto& mod) { mod.set("../Circular.ini", "mass1", "heavy"); }, "{data}/buses/Circular.ini",
     "[data] mass1=heavy: not a number from", Outcome::Drives},
    {"CentreOfMassHigh", [](auto& mod) { mod.set("../Circular.ini", "posY", "1e30", "posCenterOfMass1"); },
     "{data}/buses/Circular.ini", "[posCenterOfMass1] posY=1e30: not a number from -20 to 20 m; 0 serves instead",
     Outcome::Drives},
    {"BoxLong", [](auto& mod) { mod.set("../Circular.ini", "sizeZ", "1e30", "collision1"); },
     "{data}/buses/Circular.ini", "[collision1] sizeZ=1e30: not a number from 0 to 60 m", Outcome::Drives},
    {"DragHuge", [](auto& mod) { mod.set("../Circular.ini", "drag", "1e30", "aeroSurface1_1"); },
     "{data}/buses/Circular.ini", "[aeroSurface1_1] drag=1e30: not a number from 0 to 20 N per (m/s)²; 0.1 serves",
     Outcome::Drives},
    {"DragNegative", [](auto& mod) { mod.set("../Circular.ini", "drag", "-1000", "aeroSurface1_1"); },
     "{data}/buses/Circular.ini", "[aeroSurface1_1] drag=-1000: not a number from", Outcome::Drives},
    {"WheelHuge", [](auto& mod) { mod.set("wheels.txt", "radius", "1e9", "leftwheel1"); }, "{mod}/wheels.txt",
     "[leftwheel1] radius=1e9: not a number from 0.1 to 2.5 m; 0.5 serves instead", Outcome::Drives},
    {"WheelsTiny",
     [](auto& mod) {
         // Each wheel has a section of its own. The row waits for the complaint about rightwheel2,
         // the last one changed, so a loader that stopped at a first bad wheel such as leftwheel1
         // would fail.
         for (const char* wheel : {"leftwheel1", "rightwheel1", "leftwheel2", "rightwheel2"})
             mod.set("wheels.txt", "radius", "0.01", wheel);
     },
     "{mod}/wheels.txt", "[rightwheel2] radius=0.01: not a number from 0.1 to 2.5 m", Outcome::Drives},
    {"FirstGearZero", [](auto& mod) { mod.set("engine_auto.txt", "fwd_ratio_1", "0"); }, "{mod}/engine_auto.txt",
     "[automatic_gearbox] fwd_ratio_1=0: not a number from 0.05 to 100; 1 serves instead", Outcome::Drives},
    {"FirstGearHuge", [](auto& mod) { mod.set("engine_auto.txt", "fwd_ratio_1", "1e30"); }, "{mod}/engine_auto.txt",
     "[automatic_gearbox] fwd_ratio_1=1e30: not a number from", Outcome::Drives},
    {"NoGears", [](auto& mod) { mod.set("engine_auto.txt", "num_forward_ratios", "0"); }, "{mod}/engine_auto.txt",
     "[automatic_gearbox] num_forward_ratios=0: not a whole number from 1 to 64; 4 serves instead", Outcome::Drives},
    {"GearsNegative", [](auto& mod) { mod.set("engine_auto.txt", "num_forward_ratios", "-1"); },
     "{mod}/engine_auto.txt", "[automatic_gearbox] num_forward_ratios=-1: not a whole number", Outcome::Drives},
    {"GearsWithoutRatios", [](auto& mod) { mod.set("engine_auto.txt", "num_forward_ratios", "8"); },
     "{mod}/engine_auto.txt", "[automatic_gearbox] num_forward_ratios=8: there is no fwd_ratio_7; that gear takes 1",
     Outcome::Drives},
    {"DifferentialZero", [](auto& mod) { mod.set("engine_auto.txt", "gearRatio", "0"); }, "{mod}/engine_auto.txt",
     "[differential] gearRatio=0: not a number from 0.1 to 50; 4.5 serves instead", Outcome::Drives},
    {"IdleBeyondAnyEngine", [](auto& mod) { mod.set("engine_auto.txt", "idle_rpm", "90000"); }, "{mod}/engine_auto.txt",
     "[engine] idle_rpm=90000: not a number from 100 to 50000 rpm; 800 serves instead", Outcome::Drives},
    {"IdleAtTheTopRevs", [](auto& mod) { mod.set("engine_auto.txt", "idle_rpm", "3150"); }, "{mod}/engine_auto.txt",
     "[engine] idle_rpm=3150: not below max_rpm=3150; 800 serves instead", Outcome::Drives},
    {"ShiftDownOverShiftUp", [](auto& mod) { mod.set("engine_auto.txt", "gear_down_rpm", "2600"); },
     "{mod}/engine_auto.txt", "[automatic_gearbox] gear_down_rpm=2600: not below gear_up_rpm=2500; 1200 serves",
     Outcome::Drives},
    {"DoorTimeZero", [](auto& mod) { mod.set("doors/rightdoor1.txt", "anim_time_1", "0"); },
     "{mod}/doors/rightdoor1.txt", "[rightdoor1] anim_time_1=0: not a number from 0.01 to 100; 0.8 serves",
     Outcome::Drives},
    {"BlinkNegative", [](auto& mod) { mod.set("lights.txt", "blinking_speed", "-1"); }, "{mod}/lights.txt",
     "[lights_settings] blinking_speed=-1: not a number from 0.05 to 10 s; 0.8 serves instead", Outcome::Drives},
    {"HornVolumeNaN", [](auto& mod) { mod.set("sounds.txt", "volume", "NaN", "horn"); }, "{mod}/sounds.txt",
     "[horn] volume=NaN: not a number from 0 to 10; 1 serves instead", Outcome::Drives},
    {"FadeBeforeFullVolume", [](auto& mod) { mod.set("sounds.txt", "minDist", "900", "sound1"); }, "{mod}/sounds.txt",
     "[sound1] minDist=900: beyond maxDist=500; 1 serves instead", Outcome::Drives},
};

// GoogleTest finds this by the argument's type and calls it to print a parameter; without it the
// row would be dumped as raw bytes.
void PrintTo(const BrokenFile& row, std::ostream* out) { *out << row.name; }

class BrokenMod : public ModTrip, public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenMod, SaysWhichFileAndWhyAndThePlayerDrivesOrIsBackAtTheMenu) {
    const BrokenFile& row = GetParam();
    row.breakIt(mod);
    startTrip();

    // path("") ends in a slash, dropped here because the rows write their own after {mod}:
    // /d/buses/m/ becomes /d/buses/m, and {mod}/models becomes /d/buses/m/models without a doubled
    // slash.
    const std::string modFolder = mod.path("").substr(0, mod.path("").size() - 1);
    // Puts the real folders in place of the marks. With /d for the data folder and /d/buses/m for
    // the mod, the path of ModelAbsolute, {mod}{data}/secret.3ds, becomes /d/buses/m/d/secret.3ds:
    // a path from the root is looked for below the mod's folder like the others.
    const auto filled = [&](const std::string& text) {
        return replaceAll(replaceAll(text, "{mod}", modFolder), "{data}", mod.dataFolder());
    };
    const std::string path = filled(row.path);
    const std::string reason = filled(row.reason);
    EXPECT_TRUE(complains(path, reason)) << path << ": " << reason;
    EXPECT_EQ(repeatedComplaint(), "");
    EXPECT_EQ(Faults::count(), 0);
    if (row.outcome == Outcome::Menu) {
        EXPECT_TRUE(atMenu());
        // The box has to name the main file whichever file is broken, so that the reason stands
        // beside the bus it is about.
        EXPECT_TRUE(contains(notice(), "Circular.ini") && contains(notice(), reason)) << notice();
    } else {
        ASSERT_TRUE(tripIsReady());
        EXPECT_TRUE(drivesOff());
    }
}

// A row's name ends the test's name, so a filter that ends in /ModelCutAtHalf runs that row alone.
// ValuesIn makes one test per row, and a new row needs no other change.
INSTANTIATE_TEST_SUITE_P(Files, BrokenMod, testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

/// The OBJ bus, loaded by its button, with one of its files broken in one way.
struct BrokenObjBusFile {
    const char* name;
    std::function<void(const SampleMod&)> breakIt;
    std::string file; ///< In the OBJ bus's folder.
    std::string reason;
    bool builds; ///< Else the bus that was running stays, and a box says why.
};

// The first three rows hold one number out of range; its default serves and the bus is built. The
// last leaves no body to draw, so nothing can take the running bus's place. The keys of
// _physics.ini are expected without a section before them.
const BrokenObjBusFile kBrokenObjBusFiles[] = {
    {"WheelRadiusZero", [](auto& mod) { mod.setObjBus("_physics.ini", "axle1_wheelRadius", "0"); }, "_physics.ini",
     "axle1_wheelRadius=0: not a number from 0.1 to 2.5 m; 0.52 serves instead", true},
    {"SpringNegative", [](auto& mod) { mod.setObjBus("_physics.ini", "axle1_spring", "-1e30"); }, "_physics.ini",
     "axle1_spring=-1e30: not a number from 100 to 100000000 N/m; 35000 serves instead", true},
    {"BoxWide", [](auto& mod) { mod.setObjBus("_physics.ini", "boxCollider_sizeX", "1e30"); }, "_physics.ini",
     "boxCollider_sizeX=1e30: not a number from 0 to 60 m; 1 serves instead", true},
    {"ModelsRandomBytes", [](auto& mod) { mod.writeObjBus("_models.ini", noise(64 << 10)); }, "_models.ini",
     "it names no body to draw", false},
};

void PrintTo(const BrokenObjBusFile& row, std::ostream* out) { *out << row.name; }

class BrokenObjBus : public ModTrip, public testing::WithParamInterface<BrokenObjBusFile> {
protected:
    // The object the camera follows tells which bus the player has now. It is empty if the camera
    // has no target, and the scene must hold a MouseOrbitCamera.
    static Ref<Object> followed() { return findComponent<MouseOrbitCamera>()->Target; }
};

TEST_P(BrokenObjBus, SaysWhichFileAndWhyAndTheBusDrivesOrTheOneRunningStays) {
    constexpr int kFramesASecond = 60;
    const BrokenObjBusFile& row = GetParam();
    row.breakIt(mod);
    // Mi2M is running before the OBJ bus is asked for: it is the one that has to stay if the build
    // fails.
    startTrip("Mi2M", "Tests for mods");
    ASSERT_TRUE(tripIsReady());
    findComponent<QENCONTROL>()->CarregaModNumero("1");
    // 120 frames, two seconds at 60 a second, give the load time to finish before the log and the
    // camera are read.
    frames(2 * kFramesASecond);

    EXPECT_TRUE(complains(mod.objBusPath(row.file), row.reason)) << row.file << ": " << row.reason;
    EXPECT_EQ(repeatedComplaint(), "");
    // VeiculoSimples tells the OBJ bus from the one that ran before, so this is false while the
    // camera still follows Mi2M. An empty target is ruled out first, before its component is asked
    // for.
    const bool built = followed() && followed()->get<VeiculoSimples>();
    EXPECT_EQ(built, row.builds);
    if (!built) {
        EXPECT_TRUE(contains(notice(), row.reason)) << notice();
    }
    if (row.builds) {
        Input::Feed::key(Key::Up, true);
        frames(4 * kFramesASecond);
        // Velocity is in m/s, so 3.6 turns its length into km/h. 15 km/h is about 4.2 m/s, which
        // the 4 seconds of the held key reach at a mean of little more than 1 m/s².
        EXPECT_GT(length(followed()->get<RigidBody>()->velocity()) * 3.6f, 15);
    }
    EXPECT_EQ(Faults::count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenObjBus, testing::ValuesIn(kBrokenObjBusFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModTrip, AReloadThatFailsKeepsTheRunningBusAndOneThatWorksReplacesIt) {
    startTrip();
    ASSERT_TRUE(tripIsReady());
    // Does not keep the bus alive: it turns false once the bus is destroyed, and the checks after
    // both the failed and the good reload rely on that.
    const Ref<QENControlesBus> running = playerBus();
    // Read before the cut, as it is what the model is mended with later.
    const std::string body = mod.file("models/body.3ds");
    mod.cut("models/body.3ds", 16);
    findComponent<CarregaBusNoInicio>()->RecarregaBusaoAtualAgora();
    frames(120);
    // The first half shows that the bus was not destroyed; without it, two empty references could
    // pass for the same bus.
    EXPECT_TRUE(running && playerBus() == running);
    EXPECT_TRUE(complains(mod.path("models/body.3ds"), "cut short at byte 16 of"));
    EXPECT_TRUE(contains(notice(), "cut short at byte 16 of")) << notice();
    findComponent<MessageBox>()->close();
    EXPECT_TRUE(drivesOff());

    mod.write("models/body.3ds", body);
    findComponent<CarregaBusNoInicio>()->RecarregaBusaoAtualAgora();
    frames(120);
    // The old bus must be gone, not just left behind beside the new one.
    EXPECT_FALSE(running);
    ASSERT_TRUE(tripIsReady());
    EXPECT_TRUE(drivesOff());
    EXPECT_EQ(Faults::count(), 0);
}

} // namespace
} // namespace vantor
