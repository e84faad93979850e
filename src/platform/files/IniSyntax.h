#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The pieces of text handling that the INI dialects share. None depends on the locale.
namespace vantor::ini {

/// Turns a file's bytes into UTF-8, following and dropping a byte-order mark.
std::string decode(std::string_view bytes);
/// Splits at CR LF, LF or CR, and trims each line.
std::vector<std::string_view> lines(std::string_view text);

struct Pair {
    std::string_view key;
    std::string_view value;
};

bool isComment(std::string_view line);
std::optional<Pair> pairOf(std::string_view line);

/// A finite number in any of the spreadsheet's forms: "1,500.5", "2e3", "7-", "(7)", with or without a currency sign.
std::optional<double> lenientNumber(std::string_view text);
/// The same, when it fits a float.
std::optional<float> lenientFloat(std::string_view text);

} // namespace vantor::ini
