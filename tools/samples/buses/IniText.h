/*
 * Builds the text of an INI file by appending to one string. A key falls under the section opened
 * last, so the order of calls is the order of the file. Calls can be chained, as each of the
 * writing methods returns the object.
 */
#pragma once

#include <fmt/format.h>

#include "platform/math/Math.h"

namespace vantor::samples {

/// An INI file in the making.
class IniText {
public:
    IniText& section(std::string_view name) {
        text_ += fmt::format("{}[{}]\n", text_.empty() ? "" : "\n", name);
        return *this;
    }
    IniText& key(std::string_view name, std::string_view value) {
        text_ += fmt::format("{}={}\n", name, value);
        return *this;
    }
    IniText& key(std::string_view name, double value) {
        // Four decimals hide the noise of a float widened to double: 0.1f is 0.100000001490116 and
        // comes out as 0.1.
        return key(name, fmt::format("{}", std::round(value * 1e4) / 1e4));
    }
    IniText& triple(const std::string& prefix, Vec3 value) {
        return key(prefix + "X", value.x).key(prefix + "Y", value.y).key(prefix + "Z", value.z);
    }
    IniText& position(Vec3 value) { return triple("pos", value); }
    IniText& rotation(Vec3 degrees) { return triple("rot", degrees); }

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace vantor::samples
