/*
 * Converts colours between text, floats and bytes, and blends them channel by channel.
 */
#include "platform/math/Color.h"

#include "platform/math/Math.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace vantor {

Color Color::parse(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // The parse must reach the very end: "#12345g" stops at the g and is refused. Eight hex digits
    // just fill 32 bits, so the value cannot overflow.
    if (!shaped || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a colour");
    // "#ff000080" gives the colour 0xff0000 and an alpha of 128 / 255.
    return text.size() == 7 ? hex(value) : hex(value >> 8, float(value & 255) / 255);
}

Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Color32 Color32::from(Color color) {
    // Adding a half rounds to the nearest byte, so 0.5 gives 128. The clamp comes first, since
    // converting a float outside the byte's range is undefined.
    const auto byte = [](float channel) { return std::uint8_t(clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace vantor
