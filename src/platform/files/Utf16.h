#pragma once

#include <string>
#include <string_view>

namespace vantor {

std::u16string toUtf16(std::string_view utf8);
std::string fromUtf16(std::u16string_view units); ///< A lone surrogate becomes U+FFFD.

} // namespace vantor
