#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text handling that no locale affects.
namespace vantor {

std::string toLower(std::string_view text); ///< ASCII letters only.
std::string toUpper(std::string_view text);
std::string_view trim(std::string_view text);
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::vector<std::string> split(std::string_view text, char separator); ///< Keeps empty pieces.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text, blanks aside, must be the number.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text); ///< Finite values only.

std::u32string decodeUtf8(std::string_view text); ///< A bad byte becomes U+FFFD.
std::string encodeUtf8(std::u32string_view text);

} // namespace vantor
