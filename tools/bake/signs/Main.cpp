// Paints the destination signs of every line of every map.
#include <fmt/format.h>

#include "bake/common/Bake.h"
#include "bake/common/Painter.h"
#include "content/maps/description/MapDescription.h"
#include "platform/files/Text.h"

namespace vantor::bake {

namespace {

// What one line's set of signs says, and the folder they go to. The folder ends in a slash,
// because saveSet appends bare file names to it.
struct SignTexts {
    std::string folder;
    std::string number; ///< Empty for a line that has none.
    std::string from, to;
};

// Works on whole code points, since an accented letter takes several bytes in UTF-8. Both ranges
// lie 32 above their capitals: U+00E3 becomes U+00C3. Other characters pass through unchanged.
std::string capitals(const std::string& text) {
    constexpr char32_t kCaseGap = U'a' - U'A';
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) {
        if ((letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'ü')) letter -= kCaseGap;
    }
    return encodeUtf8(letters);
}

SignTexts textsOf(const std::string& map, const LineDescription& line) {
    const bool numbered = line.name[0] >= '0' && line.name[0] <= '9';
    // The training line shows its own name, and a line without a destination shows the garage.
    const std::string to = line.name == "TREINAMENTO" ? line.name : line.to.empty() ? "Garagem" : line.to;
    // The folder keeps the full line name, while the number stops at the first space or
    // underscore: "875_B" gives "875". Without either, the whole name is the number. A name that
    // doesn't start with a digit has no number.
    return {fmt::format("imgsLetreiros/{}/{}/", map, line.name),
            numbered ? line.name.substr(0, line.name.find_first_of(" _")) : "", capitals(line.from), capitals(to)};
}

/// The number on the left and the text in what remains; either may be empty.
void letter(Painter& painter, const std::string& number, const std::string& text) {
    const Vec2 size(painter.width(), painter.height());
    // With both present on a sign 168 wide, the number gets about 45 and the text the other 123.
    // Alone, either gets the full width.
    const float numberWidth = number.empty() ? 0 : text.empty() ? size.x : size.x * 0.27f;
    // Centres the words in their slot and holds them to its width less a fifth of the sign's
    // height, which keeps number and text apart.
    const auto fit = [&](const std::string& words, float from, float width) {
        painter.text(words, {from + width / 2, size.y * 0.54f},
                     {.size = size.y * 0.84f, .maxWidth = width - size.y * 0.2f});
    };
    if (!number.empty()) fit(number, 0, numberWidth);
    if (!text.empty()) fit(text, numberWidth, size.x - numberWidth);
}

// Letters at one pixel per lamp, then enlarges each pixel to a 3 by 3 block, so 168 columns by 24
// rows become 504 by 72. The lettering has to be drawn at the small size, or its edges would not
// follow the lamps.
void saveElectronic(const std::string& resource, int columns, const std::string& number, const std::string& text) {
    constexpr int kRows = 24;
    constexpr int kDot = 3;
    constexpr Color kAmber = Color::hex(0xffb020);
    Painter lettering(columns, kRows, Color::black());
    lettering.setColor(Color::white());
    letter(lettering, number, text);
    const Picture dots = lettering.picture();
    Picture sign(columns * kDot, kRows * kDot);
    for (int y = 0; y < sign.height; ++y) {
        for (int x = 0; x < sign.width; ++x) {
            // Softened letter edges have to become either on or off, as a lamp has no half state.
            const bool on = dots.at(x / kDot, y / kDot).r > 110;
            // The first row and column of a block are the gap, leaving a lamp of 2 by 2 pixels.
            const bool gap = x % kDot == 0 || y % kDot == 0;
            // Unlit lamps keep a faint 0.09 against 0.02 between them, so the grid shows on a dark
            // sign.
            sign.at(x, y) = Color32::from(kAmber * (on ? (gap ? 0.72f : 1) : (gap ? 0.02f : 0.09f)));
        }
    }
    savePng(resource, sign);
}

void savePrinted(const std::string& resource, int width, Color paper, Color ink, const std::string& number,
                 const std::string& text) {
    Painter painter(width, 48, paper);
    painter.setColor(ink);
    letter(painter, number, text);
    painter.save(resource);
}

void saveSet(const SignTexts& sign) {
    constexpr Color kCloth = Color::hex(0x121316);
    constexpr Color kCard = Color::hex(0xf4f2ea);
    const std::string number = sign.number.empty() ? "ESP" : sign.number;
    saveElectronic(sign.folder + "1", 168, sign.number, sign.to);
    saveElectronic(sign.folder + "2", 168, sign.number, "DE " + sign.from);
    saveElectronic(sign.folder + "3", 168, sign.number, "BOA VIAGEM");
    saveElectronic(sign.folder + "capelinhaDigital", 56, number, "");
    savePrinted(sign.folder + "lona", 288, kCloth, kCard, sign.number, sign.to);
    savePrinted(sign.folder + "lonaLinha", 96, kCloth, kCard, number, "");
    savePrinted(sign.folder + "lonaDestino", 240, kCloth, kCard, "", sign.to);
    savePrinted(sign.folder + "capelinhaPVC", 96, kCard, Color::hex(0xb01c14), number, "");
    savePrinted(sign.folder + "placa1", 192, kCard, kCloth, "", sign.from);
    savePrinted(sign.folder + "placa2", 192, Color::hex(0xffd83a), kCloth, "", "VIA CENTRO");
    savePrinted(sign.folder + "placa3", 192, Color::hex(0x1d4fa0), kCard, "", sign.to);
}

} // namespace

} // namespace vantor::bake

int main() {
    using namespace vantor;
    using namespace vantor::bake;
    // The first is for buses that are only looked at: in the showroom and in traffic.
    std::vector<SignTexts> sets{{"onibus/signs/", "100", "CENTRO", "CIRCULAR"}};
    for (const MapDescription& map : mapDescriptions()) {
        for (const MapVariant& variant : map.variants) {
            // A map's lines are repeated for each variant. Variant and line name together make the
            // folder, so a pair must be unique or its signs overwrite another's.
            for (const LineDescription& line : map.lines) sets.push_back(textsOf(variant.name, line));
        }
    }
    // The list is complete before the work starts and is only read from then on, so the jobs can
    // share it by reference.
    inParallel(int(sets.size()), [&](int index) { saveSet(sets[index]); });
}
