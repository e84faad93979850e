/*
 * Exercises reading, editing and saving of INI text. Edits are checked by opening a real file,
 * changing it, closing it and comparing the whole result byte for byte, so comments, order and
 * blank lines count too. The reading tests mostly load text directly, and loading again replaces
 * what the same object held before.
 */
#include "platform/files/IniFile.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using namespace std::string_view_literals;

TEST(IniFile, EditsInPlace) {
    struct Case {
        const char* before;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*edit)(IniFile&);
        const char* after;
    };
    // A new key goes after the last filled line of the first section of that name, so n=4 lands
    // below a=1 and not in the second [p]. Characters that would change the structure become
    // underscores: the key #a=b, newline, c is written as _a_b_c. A byte order mark and carriage
    // returns are dropped when an edit is saved.
    const Case cases[] = {
        {"",
         [](IniFile& f) {
             f.writeDouble("p", "z", 0.8f);
             f.writeInt("p", "a", -3);
             f.writeDouble("p", "tiny", 1e-5);
             // Overwrites z where it stands. As a double 1.3f is 1.2999999523..., which fifteen
             // significant digits show as 1.29999995231628.
             f.writeDouble("p", "z", 1.3f);
             f.writeBool("q", "on", true);
         },
         "\n[p]\nz=1.29999995231628\na=-3\ntiny=1E-05\n\n[q]\non=1\n"},
        {"\xEF\xBB\xBFx = 1\r\n[p]\r  a = 0  \n; b=1\n#b=2\nb = 0\nb=9\nnoise\n=5\n",
         [](IniFile& f) { f.writeInt("p", "b", 1); }, "x = 1\n[p]\na = 0\n; b=1\n#b=2\nb=1\nb=9\nnoise\n=5\n"},
        {"[p]\na=1\n\n\n[q]\nb=2\n[p]\nc=3", [](IniFile& f) { f.writeInt("p", "n", 4); },
         "[p]\na=1\nn=4\n\n[q]\nb=2\n[p]\nc=3\n"},
        {"[p]\na=1\n;note\n\n[q]\nb=2\n", [](IniFile& f) { f.deleteSection("p"); }, ";note\n\n[q]\nb=2\n"},
        {"[p]\na=1\nb=2\n",
         [](IniFile& f) {
             f.deleteSection("p");
             f.writeInt("p", "c", 3);
             // Comes out ahead of c although written after it, as b had a place in the section
             // before the deletion.
             f.writeInt("p", "b", 5);
         },
         "[p]\nb=5\nc=3\n\n"},
        {"[p]\na=1\nb=2\n",
         [](IniFile& f) {
             f.writeInt("p", "c", 3);
             // Adding a key and deleting it again must leave no trace, not even a blank line.
             f.deleteKey("p", "c");
             f.deleteKey("p", "a");
         },
         "[p]\nb=2\n"},
        {"", [](IniFile& f) { f.writeString("p", "#a=b\nc", "x\r\n[q]"); }, "\n[p]\n_a_b_c=x__[q]\n"},
        {"  [p]  \n", [](IniFile& f) { f.deleteKey("p", "absent"); }, "  [p]  \n"},
    };
    const TempFolder folder;
    for (const Case& each : cases) {
        const std::string path = folder.write("f.ini", each.before);
        IniFile file;
        ASSERT_TRUE(file.open(path));
        each.edit(file);
        ASSERT_TRUE(file.close());
        EXPECT_EQ(Files::read(path), each.after);
    }
}

TEST(IniFile, TheFirstOfARepeatWinsAndNamesAreExact) {
    IniFile file;
    // A line is split at its first equals sign, so the value of a is "x = y". The second [p] is
    // ignored as a whole, which is why b is not found, and the space in [ q] belongs to the name.
    file.openText("a=0\n[p]\n a = x = y \na=2\nempty=\n;c=1\n[p]\nb=3\n[ q]\nd=4");
    EXPECT_EQ(file.readString("p", "a", "?"), "x = y");
    EXPECT_EQ(file.readString("p", "empty", "?"), "");
    EXPECT_FALSE(file.hasKey("p", "b") || file.hasKey("p", "A") || file.hasKey("p", ";c") || file.hasSection("q"));
    EXPECT_TRUE(file.hasKey(" q", "d"));

    // UTF-16 with its little-endian mark. The sv suffix keeps the zero bytes, at the first of
    // which a plain C string would end.
    file.openText("\xFF\xFE[\0p\0]\0\n\0a\0=\0\xE3\0"sv);
    EXPECT_EQ(file.readString("p", "a", "?"), "ã");
}

TEST(IniFile, ReadsNumbersLeniently) {
    // The fallback passed to each read, so a row holding it expects the text to be refused for
    // that type.
    constexpr int kNo = -99;
    // A comma is dropped as a thousands mark, so 1,5 is 15; brackets or a trailing minus negate.
    // 3e9 fits a float but no int, and 1e60 fits neither.
    const std::tuple<const char*, int, float> cases[] = {
        {"1,5", 15, 15},    {"1.5", kNo, 1.5f}, {"1.0", 1, 1},      {"(7)", -7, -7},    {"7-", -7, -7},
        {"+2e2", 200, 200}, {"¤-3", -3, -3},    {".5", kNo, 0.5f},  {"3e9", kNo, 3e9f}, {"1e60", kNo, kNo},
        {"abc", kNo, kNo},  {"nan", kNo, kNo},  {"-inf", kNo, kNo}, {"--1", kNo, kNo},  {"1.2,3", kNo, kNo},
        {"", kNo, kNo},     {"0x10", kNo, kNo}};
    IniFile file;
    for (const auto& [text, asInt, asFloat] : cases) {
        file.writeString("p", "k", text);
        EXPECT_EQ(file.readInt("p", "k", kNo), asInt) << text;
        EXPECT_EQ(file.readFloat("p", "k", kNo), asFloat) << text;
    }
    file.openText("[p]\na=-2\nb=0\nc=1.0");
    EXPECT_TRUE(file.readBool("p", "a", false));
    EXPECT_FALSE(file.readBool("p", "b", true));
    // Stricter than readInt, which takes 1.0 for 1.
    EXPECT_FALSE(file.readBool("p", "c", false));
}

TEST(IniFile, CountsTheLinesThatItCannotRead) {
    IniFile file;
    file.openText("stray=1\n[p]\na=1\n; note\n\n\x01\x7f garbage\n[p]\na=2\nb\n");
    EXPECT_EQ(file.unreadableLines(), 3); // The pair before any section, the garbage and the lone key.
    // The repeated section and its a=2 are skipped without being counted as unreadable.
    EXPECT_EQ(file.readInt("p", "a", 0), 1);
    file.openText("[p]\na=1\n");
    EXPECT_EQ(file.unreadableLines(), 0);
}

TEST(IniFile, ReadingCreatesNothingAndAnUnreadableFileIsNotOverwritten) {
    const TempFolder folder;
    IniFile file;
    EXPECT_TRUE(file.open(folder.path() + "/missing.ini") && file.close());
    EXPECT_FALSE(Files::isFile(folder.path() + "/missing.ini"));

    const std::string huge = folder.write("huge.ini", std::string(Files::kMaxFileBytes + 1, '\n'));
    EXPECT_FALSE(file.open(huge));
    // An edit after a failed open must not reach the disk when the file is closed.
    file.writeInt("p", "a", 1);
    EXPECT_FALSE(file.close());
    // Still too large to read, which it would not be had the short edit replaced it.
    EXPECT_FALSE(Files::read(huge));
}

} // namespace
} // namespace vantor
