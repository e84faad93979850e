// The sample mod with one of its sounds broken in one way: the log says which file and why, or says nothing when the
// file is a sound under another kind's name, and the player drives with the rest.
#include "bus/QENControlesBus.h"
#include "core/QenPrefs.h"
#include "platform/files/Files.h"
#include "platform/files/Text.h"
#include "platform/math/Math.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Scenes.h"
#include "playtest/Driver.h"
#include "playtest/Trip.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace vantor {
namespace {

namespace fs = std::filesystem;

/// A copy of the sample mod "Circular" in a data folder of its own.
class SampleMod {
public:
    SampleMod() { fs::copy(Files::assetPath("../../samples/buses"), buses(), fs::copy_options::recursive); }

    const std::string& dataFolder() const { return data_.path(); }
    std::string buses() const { return data_.path() + "/buses"; }
    std::string path(const std::string& relative) const { return buses() + "/Circular/" + relative; }
    std::string file(const std::string& relative) const { return *Files::read(path(relative)); }
    void write(const std::string& relative, std::string_view bytes) const {
        data_.write("buses/Circular/" + relative, bytes);
    }
    void cut(const std::string& relative, std::ptrdiff_t keep) const {
        const std::string bytes = file(relative);
        write(relative, bytes.substr(0, keep < 0 ? bytes.size() + keep : std::size_t(keep)));
    }
    /// Names another file in one section of the sounds file.
    void name(const std::string& section, const std::string& file) const {
        std::string text = this->file("sounds.txt");
        const std::size_t key = text.find("file=", text.find("[" + section + "]"));
        text.replace(key, text.find('\n', key) - key, "file=" + file);
        write("sounds.txt", text);
    }

private:
    TempFolder data_;
};

enum class Kind { Wav, Aiff, Au };

/// A second of a tone in 16 bits, written as another program would.
std::string soundFile(Kind kind, int channels) {
    constexpr int kRate = 44100;
    const auto number = [](std::uint32_t value, int bytes, bool bigEndian) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += char(value >> (8 * (bigEndian ? bytes - 1 - i : i)));
        return out;
    };
    const bool big = kind != Kind::Wav;
    std::string samples;
    for (int frame = 0; frame < kRate; ++frame) {
        const auto sample = std::uint32_t(std::lround(8000 * std::sin(2 * kPi * 440 * frame / kRate)));
        for (int channel = 0; channel < channels; ++channel) samples += number(sample, 2, big);
    }
    const auto size = std::uint32_t(samples.size());
    const std::uint32_t frameBytes = 2 * channels;
    switch (kind) {
    case Kind::Wav:
        return "RIFF" + number(36 + size, 4, false) + "WAVEfmt " + number(16, 4, false) + number(1, 2, false) +
               number(channels, 2, false) + number(kRate, 4, false) + number(kRate * frameBytes, 4, false) +
               number(frameBytes, 2, false) + number(16, 2, false) + "data" + number(size, 4, false) + samples;
    case Kind::Aiff: {
        // 44100 as an 80-bit float.
        const std::string rate("\x40\x0e\xac\x44\0\0\0\0\0\0", 10);
        return "FORM" + number(46 + size, 4, true) + "AIFFCOMM" + number(18, 4, true) + number(channels, 2, true) +
               number(kRate, 4, true) + number(16, 2, true) + rate + "SSND" + number(8 + size, 4, true) +
               number(0, 8, true) + samples;
    }
    case Kind::Au:
        return ".snd" + number(24, 4, true) + number(size, 4, true) + number(3, 4, true) + number(kRate, 4, true) +
               number(channels, 4, true) + samples;
    }
    return {};
}

struct BrokenSound {
    const char* name;
    std::function<void(const SampleMod&)> breakIt;
    /// Of the file, in the mod's folder.
    std::string path;
    /// After the path and ": " in a warning or an error. None when the file plays and nothing is to be said.
    std::string reason;
};

void PrintTo(const BrokenSound& row, std::ostream* out) { *out << row.name; }

const BrokenSound kBrokenSounds[] = {
    {"TextNamedWav", [](auto& mod) { mod.write("sounds/horn.wav", "[horn]\nfile=horn.wav\n"); }, "sounds/horn.wav",
     "the decoder refuses it: Format not recognised."},
    {"Empty", [](auto& mod) { mod.write("sounds/horn.wav", ""); }, "sounds/horn.wav", "empty"},
    {"Missing", [](auto& mod) { mod.name("horn", "sounds/none.wav"); }, "sounds/none.wav", "missing"},
    {"AFolder", [](auto& mod) { mod.name("horn", "sounds/air"); }, "sounds/air", "a folder"},
    {"Au",
     [](auto& mod) {
         mod.write("sounds/horn.au", soundFile(Kind::Au, 1));
         mod.name("horn", "sounds/horn.au");
     },
     "sounds/horn.au", "AU (Sun/NeXT) sound, which the game does not read: it reads WAV, AIFF, Ogg and MP3"},
    {"TenChannels", [](auto& mod) { mod.write("sounds/horn.wav", soundFile(Kind::Wav, 10)); }, "sounds/horn.wav",
     "10 channels, where the game takes 1 to 8"},
    {"AnEngineLayerOfNoise", [](auto& mod) { mod.write("sounds/drone.wav", std::string(5000, '\x5a')); },
     "sounds/drone.wav", "the decoder refuses it: "},
    {"OggNamedMp3", [](auto& mod) { mod.write("sounds/bell.mp3", mod.file("sounds/chatter.ogg")); }, "sounds/bell.mp3",
     ""},
    {"Mp3NamedWav", [](auto& mod) { mod.write("sounds/horn.wav", mod.file("sounds/bell.mp3")); }, "sounds/horn.wav",
     ""},
    {"AiffNamedWav", [](auto& mod) { mod.write("sounds/horn.wav", soundFile(Kind::Aiff, 2)); }, "sounds/horn.wav", ""},
    {"WavCutAtHalf", [](auto& mod) { mod.cut("sounds/horn.wav", 66000); }, "sounds/horn.wav",
     "cut short at byte 66000 of"},
    {"AiffCutAtHalf",
     [](auto& mod) {
         mod.write("sounds/horn.aiff", soundFile(Kind::Aiff, 2).substr(0, 90000));
         mod.name("horn", "sounds/horn.aiff");
     },
     "sounds/horn.aiff", "cut short at byte 90000 of"},
    {"OggCutByAByte", [](auto& mod) { mod.cut("sounds/chatter.ogg", -1); }, "sounds/chatter.ogg",
     "cut short: it plays the"},
    {"Mp3CutAtHalf", [](auto& mod) { mod.cut("sounds/bell.mp3", 7000); }, "sounds/bell.mp3", "cut short: it plays"},
};

class BrokenSounds : public testing::TestWithParam<BrokenSound> {
protected:
    BrokenSounds()
        : listener_([this](Log::Level level, std::string_view line) {
              (level == Log::Level::Info ? said_ : complaints_).emplace_back(line);
          }) {}

    static bool has(const std::vector<std::string>& lines, const std::string& part) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return contains(line, part); });
    }

    std::vector<std::string> said_, complaints_;
    Log::Listener listener_;
};

TEST_P(BrokenSounds, SayWhichFileAndWhyAndTheBusDrivesWithTheRest) {
    const BrokenSound& row = GetParam();
    const SampleMod mod;
    row.breakIt(mod);

    Game game(Edition::Urban, {.dataFolder = mod.dataFolder()});
    const auto runFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) game.engine().step();
    };
    runFrames(5);
    QenPrefs::SetString("skinDoMod", "colour.txt");
    beginTrip("Circular.ini", "Curvas Teste 2", "TREINAMENTO");
    for (int frame = 0; frame < 20000 && !tripIsReady(); ++frame) runFrames(1);
    ASSERT_TRUE(tripIsReady());

    if (row.reason.empty()) {
        EXPECT_TRUE(has(said_, "Som carregado: " + mod.path(row.path))) << row.path;
        EXPECT_FALSE(has(complaints_, mod.path(row.path))) << row.path;
    } else {
        EXPECT_TRUE(has(complaints_, mod.path(row.path) + ": " + row.reason)) << row.path << ": " << row.reason;
    }
    Driver driver;
    driver.takeControls();
    // The line's first stop is served before the bus sets off.
    for (int frame = 0; frame < 60 * 120 && playerBus()->speedkmh < 15; ++frame) {
        driver.step();
        game.engine().step();
    }
    EXPECT_GT(playerBus()->speedkmh, 15);
    EXPECT_EQ(Faults::count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenSounds, testing::ValuesIn(kBrokenSounds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantor
