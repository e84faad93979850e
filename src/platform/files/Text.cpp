/*
 * Handles case, blanks, splitting, numbers and UTF-8 by plain byte and code point arithmetic,
 * without the C locale. The number parsers share one template that trims the text and insists on
 * reading all of it.
 */
#include "platform/files/Text.h"

#include <charconv>
#include <cmath>

namespace vantor {
namespace {

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    // Bytes outside the 26 letters stay as they are, so UTF-8 sequences survive.
    for (char& c : result)
        if (c >= from && c < from + 26) c = char(c - from + to);
    return result;
}

template <class Number> std::optional<Number> parseWhole(std::string_view text) {
    text = trim(text);
    // std::from_chars takes a minus but no plus. The plus in "+-5" is left in place so that the
    // text is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses empty text, a value out of range and trailing characters, as in "12px".
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

} // namespace

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }

std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text unchanged. Inserted text
    // is not searched again.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<float> parseFloat(std::string_view text) {
    const auto value = parseWhole<float>(text);
    // std::from_chars also accepts "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd;
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            result += lead;
            continue;
        }
        int missing = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
        // Keeps the payload bits of the lead. For E2 82 AC two bytes are missing and the code
        // grows from 2 to 0x82 to 0x20AC.
        char32_t code = lead & (0x3f >> missing);
        // 0xc0 and 0xc1 could only begin overlong forms, and leads above 0xf4 lie past U+10FFFF.
        const bool validLead = lead >= 0xc2 && lead <= 0xf4;
        for (; validLead && missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3f);
        // A byte that broke the sequence off was not consumed, so the next round reads it as a
        // lead.
        result += missing == 0 ? code : kReplacement;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadBits[] = {0, 0xc0, 0xe0, 0xf0};
    std::string result;
    for (char32_t code : text) {
        // Counts the continuation bytes: U+20AC needs 2 and becomes E2 82 AC.
        const int extra = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        result += char(kLeadBits[extra] | code >> 6 * extra);
        for (int i = extra - 1; i >= 0; --i) result += char(0x80 | (code >> 6 * i & 0x3f));
    }
    return result;
}

} // namespace vantor
