#pragma once

#include "platform/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// Pixels in memory. Row 0 is the bottom row.
struct Picture {
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Picture() = default;
    Picture(int width, int height, Color32 fill = {})
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    Color32& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Color32 at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// PNG or JPEG, told by content. None for anything else, and for a picture over the size bound; then `problem`,
    /// when given, says why in words.
    static std::optional<Picture> decode(std::string_view bytes, std::string* problem = nullptr);
    struct Size {
        int width = 0;
        int height = 0;
    };
    /// From the header alone; none where `decode` would refuse it.
    static std::optional<Size> measure(std::string_view bytes, std::string* problem = nullptr);
    static std::optional<Picture> load(const std::string& path, std::string* problem = nullptr);
    std::string encodePng() const;
    std::string encodeJpeg() const;
    /// With its rows in the order that most libraries want.
    Picture upsideDown() const;
    Picture halved() const;
};

} // namespace vantor
