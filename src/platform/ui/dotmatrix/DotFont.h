#pragma once

#include <array>
#include <cstdint>

namespace vantor {

constexpr int kDotLetterWidth = 5;
constexpr int kDotLetterHeight = 7;

/// One letter's columns from left to right; bit 0 is the top dot.
using DotLetter = std::array<std::uint8_t, kDotLetterWidth>;

/// Digits, letters (in capitals, but for "u") and a few signs. Anything else is a blank.
DotLetter dotLetter(char32_t letter);

} // namespace vantor
