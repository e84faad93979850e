/*
 * Checks how names from outside are mapped to files below a base folder, and how pictures are
 * decoded or refused. Both tests look at the stated reason for a refusal as well as the refusal
 * itself. The first builds a real folder tree with links and a pipe, since the outcome depends on
 * what is on the disk; the second patches the bytes of a valid PNG.
 */
#include "platform/files/Files.h"
#include "platform/files/Picture.h"
#include "platform/files/Text.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <sys/stat.h>
#include <tuple>

namespace vantor {
namespace {

TEST(OutsideNames, ResolveOnlyToRegularFilesWithinTheBase) {
    const TempFolder folder;
    // The sibling buses2 begins with the same letters, so comparing paths as bare string prefixes
    // would wrongly count it as inside.
    const std::string base = folder.path() + "/buses";
    const std::string model = folder.write("buses/Mod/Body.3ds", "x");
    const std::string secret = folder.write("buses2/secret", "x");
    std::filesystem::create_symlink(secret, base + "/link");
    std::filesystem::create_symlink("/dev/zero", base + "/zero");
    std::filesystem::create_symlink(base + "/loop", base + "/loop");
    // Opening a pipe for reading can block until someone writes to it, so it has to be refused by
    // its kind.
    mkfifo((base + "/pipe").c_str(), 0600);

    // Backslashes, other case, a leading slash, doubled slashes and dots all lead to the one file,
    // and Other need not exist, because the .. after it cancels it.
    for (const char* name : {"Mod/Body.3ds", "mod\\BODY.3DS", "/Mod//./Body.3ds", "Other/../Mod/Body.3ds"})
        EXPECT_EQ(Files::resolve(base, name), model) << name;
    // Where each leads, and why it is no file to read.
    const std::tuple<std::string, std::string, std::string> refused[] = {
        {"../buses2/secret", folder.path() + "/buses2/secret", "outside " + base},
        {"..\\buses2\\secret", folder.path() + "/buses2/secret", "outside " + base},
        {secret, base + secret, "missing"},
        {"Mod/none/Body.3ds", base + "/Mod/none/Body.3ds", "missing"},
        {"link", base + "/link", "a link to " + secret + ", outside " + base},
        {"zero", base + "/zero", "a link to /dev/zero, outside " + base},
        {"loop", base + "/loop", "a loop of links"},
        {"pipe", base + "/pipe", "not a regular file"},
        {"Mod", base + "/Mod", "a folder"},
        {"", base, "a folder"},
    };
    for (const auto& [name, path, problem] : refused) {
        EXPECT_FALSE(Files::resolve(base, name)) << name;
        const Files::Lookup found = Files::lookUp(base, name);
        EXPECT_EQ(found.path, path) << name;
        EXPECT_EQ(found.problem, problem) << name;
    }
    // Unlike resolve, confine accepts a path where nothing exists yet, but still refuses one that
    // climbs out of the base.
    EXPECT_EQ(Files::confine(base, "new/file"), base + "/new/file");
    EXPECT_FALSE(Files::confine(base, "new/../../file"));
}

TEST(Pictures, SurviveEncodingAndAnAbsurdOrBrokenOneIsRefused) {
    Picture picture(3, 2);
    picture.at(2, 0) = {10, 20, 30, 40};
    std::string png = picture.encodePng();
    EXPECT_EQ(Picture::decode(png)->pixels, picture.pixels);
    EXPECT_FALSE(Picture::decode(png.substr(0, png.size() / 2)));

    // A PNG stores its width big-endian in bytes 16 to 19, so a 1 in byte 17 adds 65536 and the
    // width of 3 becomes 65539.
    constexpr int kSecondByteOfWidth = 17;
    png[kSecondByteOfWidth] = 1;
    EXPECT_FALSE(Picture::measure(png));

    // Writes the same side over width and height, highest byte first: 100000 becomes 00 01 86 A0.
    const auto sized = [&](std::uint32_t side) {
        std::string header = picture.encodePng();
        for (const std::size_t at : {16, 20})
            for (int byte = 0; byte < 4; ++byte) header[at + byte] = char(side >> (24 - 8 * byte));
        return header;
    };
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum
    // 4.
    constexpr std::size_t kThroughItsHeader = 33;
    // Why each is refused.
    const std::pair<std::string, std::string> refused[] = {
        {sized(100000), "100000 x 100000 pixels, more than 8192 a side"},
        {sized(0), "0 x 0 pixels, fewer than 1 a side"},
        {picture.encodePng().substr(0, kThroughItsHeader), "the decoder "},
        {"", "empty"},
        {"RIFF....WAVE", "not a PNG or JPEG picture"},
        {png, "65539 x 2 pixels, more than 8192 a side"},
        {picture.encodePng().substr(0, 30), "the decoder "},
    };
    for (const auto& [bytes, problem] : refused) {
        std::string said;
        EXPECT_FALSE(Picture::decode(bytes, &said));
        // Compared as a prefix, because the decoder's own words may follow.
        EXPECT_TRUE(said.starts_with(problem)) << said;
        EXPECT_FALSE(contains(said, "\"\"")) << said;
    }
}

} // namespace
} // namespace vantor
