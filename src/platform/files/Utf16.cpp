/*
 * Converts between UTF-8 and UTF-16 by way of whole code points, leaving the UTF-8 side to
 * decodeUtf8 and encodeUtf8. Only the surrogate pairs are worked out here.
 */
#include "platform/files/Utf16.h"

#include "platform/files/Text.h"

namespace vantor {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesOfAKind = 0x400;
constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

bool isAmong(char32_t surrogates, char32_t unit) {
    return unit >= surrogates && unit < surrogates + kSurrogatesOfAKind;
}

} // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string units;
    for (const char32_t code : decodeUtf8(utf8)) {
        if (code < kBeyondBasicPlane) {
            units += char16_t(code);
        } else {
            // The offset past 0x10000 is split into two 10-bit halves. U+1F600 has offset 0xF600,
            // which gives 0xD83D and 0xDE00.
            units += char16_t(kHighSurrogates + (code - kBeyondBasicPlane) / kSurrogatesOfAKind);
            units += char16_t(kLowSurrogates + (code - kBeyondBasicPlane) % kSurrogatesOfAKind);
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::u32string codes;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The length check must come before the look at the next unit. A pair is consumed whole by
        // the increment below; half a pair falls through to the replacement.
        if (isAmong(kHighSurrogates, unit) && i + 1 < units.size() && isAmong(kLowSurrogates, units[i + 1])) {
            codes += kBeyondBasicPlane + (unit - kHighSurrogates) * kSurrogatesOfAKind + (units[++i] - kLowSurrogates);
        } else {
            codes += isAmong(kHighSurrogates, unit) || isAmong(kLowSurrogates, unit) ? kReplacement : unit;
        }
    }
    return encodeUtf8(codes);
}

} // namespace vantor
