/*
 * Breaks INI bytes down into UTF-8 text, trimmed lines, pairs and numbers. `decode` returns a text
 * of its own, but `lines` and `pairOf` return views into their argument, which must outlive them.
 * The drop helpers shorten the caller's view in place, and both line splitting and number reading
 * are built on them.
 */
#include "platform/files/IniSyntax.h"

#include "platform/files/Text.h"
#include "platform/files/Utf16.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vantor::ini {
namespace {

std::string decodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    // An odd byte at the end is left out. The casts matter where char is signed: a byte from 0x80
    // up would turn negative and spoil the other half of the unit.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto low = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    return fromUtf16(units);
}

bool dropPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool dropSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

// Takes one mark at most, the front first: "-7-" becomes "7-", which is then refused as a number.
bool dropFromAnEnd(std::string_view& text, std::string_view mark) {
    const bool dropped = dropPrefix(text, mark) || dropSuffix(text, mark);
    text = trim(text);
    return dropped;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<double> wholeTextAsNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over ("12x") and numbers out of range ("1e999") are both refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Takes the sign, in whichever form, off `text`.
double takeSign(std::string_view& text) {
    if (text.starts_with('(') && text.ends_with(')')) {
        text = trim(text.substr(1, text.size() - 2));
        return -1.0;
    }
    if (dropFromAnEnd(text, "-")) return -1.0;
    dropFromAnEnd(text, "+");
    return 1.0;
}

} // namespace

std::string decode(std::string_view bytes) {
    if (dropPrefix(bytes, "\xFF\xFE")) return decodeUtf16(bytes, false);
    if (dropPrefix(bytes, "\xFE\xFF")) return decodeUtf16(bytes, true);
    // Left in place, the mark would hide a "[" at the start of the first line.
    dropPrefix(bytes, "\xEF\xBB\xBF");
    return std::string(bytes);
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        result.push_back(trim(line));
        // Skips the untrimmed length. CR LF then goes as one break, while two LF leave an empty
        // line between them. A break at the very end adds no line.
        text.remove_prefix(line.size());
        dropPrefix(text, "\r");
        dropPrefix(text, "\n");
    }
    return result;
}

bool isComment(std::string_view line) { return line.starts_with(';') || line.starts_with('#'); }

// Splits at the first "=", so "a=b=c" has the value "b=c". "a=" is a pair with an empty value;
// "=b" is none.
std::optional<Pair> pairOf(std::string_view line) {
    const size_t equals = line.find('=');
    if (isComment(line) || equals == 0 || equals == std::string_view::npos) return std::nullopt;
    return Pair{trim(line.substr(0, equals)), trim(line.substr(equals + 1))};
}

// "(¤1,500.5)" loses its brackets for a minus, then the currency sign, then the comma before the
// point, and gives -1500.5. The currency is tried on both sides of the sign because "¤-5" and
// "-¤5" both occur as forms, but it is taken once.
std::optional<double> lenientNumber(std::string_view text) {
    constexpr std::string_view kCurrency = "¤";
    text = trim(text);
    const bool hadCurrency = dropFromAnEnd(text, kCurrency);
    const double sign = takeSign(text);
    if (!hadCurrency) dropFromAnEnd(text, kCurrency);
    // Keeps out what `from_chars` would accept by itself: a second minus, "inf" and "nan".
    if (text.empty() || !(isDigit(text.front()) || text.front() == '.')) return std::nullopt;

    const size_t wholePart = std::min(text.find_first_of(".eE"), text.size());
    std::string digits(text.substr(0, wholePart));
    // Commas are not checked for place, so "1,5" reads as 15; one after the point makes the text
    // no number.
    std::erase(digits, ',');
    const std::optional<double> number = wholeTextAsNumber(digits.append(text.substr(wholePart)));
    return number ? std::optional(sign * *number) : std::nullopt;
}

std::optional<float> lenientFloat(std::string_view text) {
    const std::optional<double> number = lenientNumber(text);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

} // namespace vantor::ini
