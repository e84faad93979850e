/*
 * Tests small helpers: the ini reader and writer, the cache of decoded mod files, text escaping
 * and list shuffling. The files they read are written to the test's data folder first, and
 * failures are judged by an empty result together with the log.
 */
#include "core/QENIni.h"
#include "core/QenUtils.h"
#include "core/Randomizer.h"
#include "mods/DicCacheMods.h"
#include "platform/audio/Audio.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

#include <set>
#include <sstream>

namespace vantor {
namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, QENIniReadsGroupsCommentsAndQuotesAndWritesThemBack) {
    // The empty header [] returns to the keys without a group, so the later mass replaces the
    // first one along with its comment. The unclosed [broken is logged and skipped, which leaves
    // name in the wheels group.
    const QENIni ini(data.write("bus.ini", "; old\n# front axle\n\nmass = 1\n[wheels]\nradius=0.5\n[broken\n"
                                           "name=\"  x  \"\n[]\ndrag=0,25\n; heavy\nmass=3500"));
    EXPECT_EQ(ini.Get("mass", 0), 3500);
    EXPECT_EQ(ini.Get("radius", 9.0f), 9);
    EXPECT_EQ(ini.Get("wheels/radius", 9.0f), 0.5f);
    // Asked for as an integer, 0.5 does not convert and the default is returned. A decimal comma
    // does work for a float: 0,25 reads as 0.25.
    EXPECT_EQ(ini.Get("wheels/radius", 9), 9);
    EXPECT_EQ(ini.Get("drag", 9.0f), 0.25f);
    EXPECT_EQ(ini.Get("a=b", "none"), "none");
    EXPECT_TRUE(log.has("Trailing ']' character not found in line: [broken") && log.has("Invalid key name: a=b"));
    EXPECT_EQ(ini.ToString(),
              "; heavy\nmass = 3500\n\n[wheels]\n\nradius = 0.5\nname = \"  x  \"\n\n[]\n\ndrag = 0,25\n");

    QENIni copy;
    std::istringstream text(ini.ToString());
    copy.Load(text);
    EXPECT_TRUE(copy.Equals(ini));
    // The value is the same as before, yet the two no longer compare equal, so Equals looks at
    // more than the values.
    copy.Set("mass", "3500");
    EXPECT_FALSE(copy.Equals(ini));
}

TEST_F(UtilitiesTest, AModFileIsDecodedOnceUntilTheCacheIsCleared) {
    const std::string picture = data.write("a.png", Picture(4, 2).encodePng());
    const std::string sound = data.path() + "/a.wav";
    ASSERT_TRUE(Audio::saveWav(sound, std::vector<float>(200, 0.1f)));

    const auto texture = QenUtils::CarregaTextura(picture);
    const auto clip = QenUtils::CarregaSom(sound);
    ASSERT_TRUE(texture && clip);
    const float megabytes = QenUtils::qtdeMBTexturasExternas;
    EXPECT_EQ(QenUtils::CarregaTextura(picture), texture);
    EXPECT_EQ(QenUtils::CarregaSom(sound), clip);

    DicCacheMods::ClearCache();
    // The old texture is still held here, so a newly decoded one cannot have the same address. The
    // megabyte total is not reset with the cache and counts both.
    EXPECT_NE(QenUtils::CarregaTextura(picture), texture);
    EXPECT_EQ(QenUtils::qtdeMBTexturasExternas, 2 * megabytes);
}

TEST_F(UtilitiesTest, ABadModFileIsReportedAndGivesNothing) {
    EXPECT_FALSE(QenUtils::CarregaTextura(data.write("bad.png", "junk")));
    EXPECT_FALSE(QenUtils::CarregaSom(data.write("bad.wav", "junk")));
    EXPECT_FALSE(QenUtils::CarregaTextura(data.path()));
    EXPECT_FALSE(QenUtils::CarregaSom(data.path() + "/none.wav"));
    // The two junk files count as failed loads; the folder and the missing file count as not
    // existing.
    EXPECT_EQ(log.count("Falhou carregamento"), 2);
    EXPECT_EQ(log.count("inexistente"), 2);
    EXPECT_FALSE(log.has("carregad"));
}

TEST_F(UtilitiesTest, EscapesBySixteenBitUnits) {
    // The bus sign is U+1F68C, beyond sixteen bits, so it becomes the pair d83d and de8c, while ã
    // fits in one unit.
    EXPECT_EQ(QenUtils::EscapeToAscii("São 🚌"), "S\\u00e3o \\ud83d\\ude8c");
}

TEST_F(UtilitiesTest, ShufflingReachesEveryOrder) {
    std::set<std::string> orders;
    // With six equally likely orders, the chance that 100 shuffles miss one of them is below one
    // in ten million.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string letters = "abc";
        Randomizer::RandomizadorDeListas::Randomize(letters);
        orders.insert(letters);
        frames(1);
    }
    EXPECT_EQ(orders, (std::set<std::string>{"abc", "acb", "bac", "bca", "cab", "cba"}));
}

} // namespace
} // namespace vantor
