/*
 * Loads typefaces and icon tables the first time each is asked for and keeps them in
 * function-local statics. Drawn icons and icon-font letters come from separate sources: a JSON
 * file of paths and a text table of hexadecimal codes.
 */
#include "platform/ui/text/Fonts.h"

#include "platform/files/Files.h"
#include "platform/files/Json.h"
#include "platform/files/Log.h"
#include "platform/files/Text.h"

#include <charconv>
#include <unordered_map>

namespace vantor::Fonts {
namespace {

std::string fontPath(std::string_view file) { return Files::assetPath("baked/fonts/" + std::string(file)); }

std::unordered_map<std::string, VectorIcon> readVectorIcons() {
    std::unordered_map<std::string, VectorIcon> icons;
    const Json file = Json::loadAsset("data/ui/icons.json");
    for (const std::string& name : file.keys()) {
        const Json icon = file[name];
        // The fallback pen width is read from a default VectorIcon, so the number is kept in one
        // place.
        icons[name] = {icon["stroke"].text(""), icon["fill"].text(""), icon["pen"].number(VectorIcon().penWidth)};
    }
    return icons;
}

/// The table has lines such as `"home": e88a,`.
std::unordered_map<std::string, char32_t> readIconLetters() {
    std::unordered_map<std::string, char32_t> letters;
    for (const std::string& line : split(Files::read(fontPath("icon-names.txt")).value_or(""), '\n')) {
        const auto pieces = split(line, '"');
        if (pieces.size() != 3) continue;
        const std::string digits = replaceAll(pieces[2], ": ", "");
        unsigned code = 0;
        // from_chars skips no leading blanks, hence the removal of ": " above. It stops at the
        // first character that is no hexadecimal digit, so "e88a," gives 0xe88a.
        std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        letters[pieces[1]] = code;
    }
    return letters;
}

} // namespace

const Typeface& typeface(Font font) {
    // The order must follow the values of Font, which index this array.
    static const Typeface faces[] = {Typeface(fontPath("regular.otf")), Typeface(fontPath("bold.otf")),
                                     Typeface(fontPath("digital.ttf")), Typeface(fontPath("icons.ttf"))};
    return faces[int(font)];
}

const VectorIcon* vectorIcon(const std::string& name) {
    static const auto icons = readVectorIcons();
    const auto found = icons.find(name);
    return found == icons.end() ? nullptr : &found->second;
}

char32_t iconLetter(const std::string& name) {
    static auto letters = readIconLetters();
    // An unknown name is stored with 0, so a second request finds an entry and logs nothing.
    const auto [entry, isNew] = letters.try_emplace(name, 0);
    if (isNew) Log::warning("There is no icon named \"{}\"", name);
    return entry->second;
}

} // namespace vantor::Fonts
