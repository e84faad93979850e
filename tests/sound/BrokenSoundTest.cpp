// The sample mod with one of its sounds broken in one way: the log says which file and why, or says nothing when the
// file is a sound under another kind's name, and the player drives with the rest.
#include "platform/math/Math.h"
#include "playtest/Trip.h"
#include "support/SampleMod.h"

namespace vantor {
namespace {

enum class Kind { Wav, Aiff, Au };

/// A second of a tone in 16 bits, written as another program would.
std::string soundFile(Kind kind, int channels) {
    constexpr int kRate = 44100;
    // Writes the lowest bytes of the value in the order asked for: 44100 is AC44 in hex, so two
    // bytes come out as 44 AC, or AC 44 when big-endian.
    const auto number = [](std::uint32_t value, int bytes, bool bigEndian) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += char(value >> (8 * (bigEndian ? bytes - 1 - i : i)));
        return out;
    };
    const bool big = kind != Kind::Wav;
    std::string samples;
    for (int frame = 0; frame < kRate; ++frame) {
        // Negative samples wrap to unsigned and keep their two's complement in the low 16 bits:
        // -8000 is written as E0C0.
        const auto sample = std::uint32_t(std::lround(8000 * std::sin(2 * kPi * 440 * frame / kRate)));
        for (int channel = 0; channel < channels; ++channel) samples += number(sample, 2, big);
    }
    const auto size = std::uint32_t(samples.size());
    const std::uint32_t frameBytes = 2 * channels;
    switch (kind) {
    case Kind::Wav:
        // The 36 counts what follows the size field before the samples: 4 bytes of WAVE, 24 of the
        // format chunk and 8 of the data chunk's header. A mono file has 88200 bytes of samples
        // and 88244 in all.
        return "RIFF" + number(36 + size, 4, false) + "WAVEfmt " + number(16, 4, false) + number(1, 2, false) +
               number(channels, 2, false) + number(kRate, 4, false) + number(kRate * frameBytes, 4, false) +
               number(frameBytes, 2, false) + number(16, 2, false) + "data" + number(size, 4, false) + samples;
    // The length of 10 is given because the string holds null bytes, at which it would otherwise
    // end.
    case Kind::Aiff: {
        // 44100 as an 80-bit float.
        const std::string rate("\x40\x0e\xac\x44\0\0\0\0\0\0", 10);
        // The 46 is 4 bytes of AIFF, 26 of COMM and 16 of SSND before the samples. The first kRate
        // is the number of frames, which equals the rate because the tone lasts one second.
        return "FORM" + number(46 + size, 4, true) + "AIFFCOMM" + number(18, 4, true) + number(channels, 2, true) +
               number(kRate, 4, true) + number(16, 2, true) + rate + "SSND" + number(8 + size, 4, true) +
               number(0, 8, true) + samples;
    }
    case Kind::Au:
        // The 24 is where the samples begin, after six fields of 4 bytes.
        return ".snd" + number(24, 4, true) + number(size, 4, true) + number(3, 4, true) + number(kRate, 4, true) +
               number(channels, 4, true) + samples;
    }
    return {};
}

struct BrokenSound {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Runs on the fixture's copy of the mod before the trip starts.
    std::function<void(const SampleMod&)> breakIt;
    /// Of the file, in the mod's folder.
    std::string path;
    /// After the path and ": " in a warning or an error. None when the file plays and nothing is to be said.
    std::string reason;
};

// GoogleTest finds this through the type's namespace and prints the name instead of the row's raw
// bytes.
void PrintTo(const BrokenSound& row, std::ostream* out) { *out << row.name; }

const BrokenSound kBrokenSounds[] = {
    {"TextNamedWav", [](auto& mod) { mod.write("sounds/horn.wav", "[horn]\nfile=horn.wav\n"); }, "sounds/horn.wav",
     "the decoder refuses it: Format not recognised."},
    {"Empty", [](auto& mod) { mod.write("sounds/horn.wav", ""); }, "sounds/horn.wav", "empty"},
    {"Missing", [](auto& mod) { mod.set("sounds.txt", "file", "sounds/none.wav", "horn"); }, "sounds/none.wav",
     "missing"},
    {"AFolder", [](auto& mod) { mod.set("sounds.txt", "file", "sounds/air", "horn"); }, "sounds/air", "a folder"},
    {"Au",
     [](auto& mod) {
         // The new file has no effect until the horn's entry points to it, so both steps are
         // needed.
         mod.write("sounds/horn.au", soundFile(Kind::Au, 1));
         mod.set("sounds.txt", "file", "sounds/horn.au", "horn");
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
         // The whole file is 54 bytes of header and 176400 of samples, so the header still
         // promises about twice what is left.
         mod.write("sounds/horn.aiff", soundFile(Kind::Aiff, 2).substr(0, 90000));
         mod.set("sounds.txt", "file", "sounds/horn.aiff", "horn");
     },
     "sounds/horn.aiff", "cut short at byte 90000 of"},
    {"OggCutByAByte", [](auto& mod) { mod.cut("sounds/chatter.ogg", -1); }, "sounds/chatter.ogg",
     "cut short: it plays the"},
    {"Mp3CutAtHalf", [](auto& mod) { mod.cut("sounds/bell.mp3", 7000); }, "sounds/bell.mp3",
     "cut short at byte 7000 of"},
    {"Mp3OfATagAlone",
     [](auto& mod) { mod.write("sounds/bell.mp3", std::string("ID3\4\0\0\0\0\0\x10", 10) + std::string(16, '\0')); },
     "sounds/bell.mp3", "it holds no sound: nothing but an ID3 tag"},
    {"AiffPromisingDays",
     [](auto& mod) {
         // After FORM, its size, AIFF, COMM, the chunk's size and the channels: 5 * 4 + 2.
         constexpr std::size_t kFramesOfItsHeader = 22;
         std::string bytes = soundFile(Kind::Aiff, 2);
         // Makes the count 4294967280 frames, which at 44100 a second is 97391.55 s, while the
         // samples still last one second.
         bytes.replace(kFramesOfItsHeader, 4, "\xff\xff\xff\xf0");
         mod.write("sounds/horn.aiff", bytes);
         mod.set("sounds.txt", "file", "sounds/horn.aiff", "horn");
     },
     "sounds/horn.aiff", "cut short: it plays 1.00 s of the 97391.55 s that its header gives"},
    {"WavOfSevenBits",
     [](auto& mod) {
         // After 12 bytes of RIFF header, 8 of chunk header and 14 of earlier format fields.
         constexpr std::size_t kBitsOfItsHeader = 34;
         std::string bytes = soundFile(Kind::Wav, 1);
         // The field is little-endian and its high byte is already 0, so changing this byte alone
         // makes it 7.
         bytes[kBitsOfItsHeader] = 7;
         mod.write("sounds/horn.wav", bytes);
     },
     "sounds/horn.wav", "7 bits a sample, where the game takes 8, 16, 24 or 32"},
};

class BrokenSounds : public ModTrip, public testing::WithParamInterface<BrokenSound> {};

TEST_P(BrokenSounds, SayWhichFileAndWhyAndTheBusDrivesWithTheRest) {
    const BrokenSound& row = GetParam();
    // The damage has to be in place before the trip starts, as the checks below read what was
    // logged from then on.
    row.breakIt(mod);
    startTrip();
    // Stops here on failure, since the checks below mean nothing without a running trip.
    ASSERT_TRUE(tripIsReady());

    const std::string path = mod.path(row.path);
    // A row without a reason needs both: a line that the file was loaded, and no complaint about
    // it. Silence alone would also fit a file that was never opened.
    if (row.reason.empty()) {
        EXPECT_TRUE(says("Som carregado: " + path)) << row.path;
        EXPECT_FALSE(complainsOf(path)) << row.path;
    } else {
        EXPECT_TRUE(complainsOf(path + ": " + row.reason)) << row.path << ": " << row.reason;
    }
    // Asked of every row, so a bad sound may cost its own playback but not the drive.
    EXPECT_TRUE(drivesOff());
    EXPECT_EQ(Faults::count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenSounds, testing::ValuesIn(kBrokenSounds),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantor
