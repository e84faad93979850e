#include "platform/files/Picture.h"

#include "platform/files/Files.h"

#include <algorithm>
#include <cstring>
#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace vantor {
namespace {

constexpr int kChannels = 4;
static_assert(std::size_t(Picture::kMaxSide) * Picture::kMaxSide * kChannels <= Files::kMaxDecodedBytes);

const stbi_uc* asBytes(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

void appendTo(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<char*>(data), size);
}

} // namespace

std::optional<Picture::Size> Picture::measure(std::string_view bytes, std::string* problem) {
    const auto refuse = [&](std::string why) -> std::optional<Size> {
        if (problem) *problem = std::move(why);
        return {};
    };
    if (bytes.empty()) return refuse("empty");
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return refuse("not a PNG or JPEG picture");
    if (bytes.size() > Files::kMaxFileBytes) return refuse("larger than a picture file may be");
    Size size;
    if (!stbi_info_from_memory(asBytes(bytes), int(bytes.size()), &size.width, &size.height, nullptr))
        return refuse(fmt::format("the decoder says \"{}\"", stbi_failure_reason()));
    if (size.width < 1 || size.height < 1 || size.width > kMaxSide || size.height > kMaxSide)
        return refuse(fmt::format("{} x {} pixels, more than {} a side", size.width, size.height, kMaxSide));
    return size;
}

std::optional<Picture> Picture::decode(std::string_view bytes, std::string* problem) {
    if (!measure(bytes, problem)) return {};
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* rows = stbi_load_from_memory(asBytes(bytes), int(bytes.size()), &width, &height, &channels, kChannels);
    if (!rows) {
        if (problem) *problem = fmt::format("the decoder says \"{}\"", stbi_failure_reason());
        return {};
    }

    Picture picture(width, height);
    const std::size_t stride = std::size_t(width) * kChannels;
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<void*>(&picture.at(0, height - 1 - y)), rows + y * stride, stride);
    stbi_image_free(rows);
    return picture;
}

std::optional<Picture> Picture::load(const std::string& path, std::string* problem) {
    const auto bytes = Files::read(path);
    if (!bytes && problem) *problem = "unreadable, or larger than a picture file may be";
    return bytes ? decode(*bytes, problem) : std::nullopt;
}

std::string Picture::encodePng() const {
    std::string bytes;
    if (!pixels.empty())
        stbi_write_png_to_func(appendTo, &bytes, width, height, kChannels, upsideDown().pixels.data(), 0);
    return bytes;
}

std::string Picture::encodeJpeg() const {
    constexpr int kQuality = 96;
    std::string bytes;
    stbi_write_jpg_to_func(appendTo, &bytes, width, height, kChannels, upsideDown().pixels.data(), kQuality);
    return bytes;
}

Picture Picture::upsideDown() const {
    Picture flipped(width, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[std::size_t(y) * width], width, &flipped.at(0, height - 1 - y));
    return flipped;
}

Picture Picture::halved() const {
    Picture half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x1 = std::min(2 * x + 1, width - 1);
            // Weighted by alpha, so that the unseen colour of clear pixels does not darken edges.
            int red = 0, green = 0, blue = 0, weights = 0;
            for (Color32 c : {at(2 * x, 2 * y), at(x1, 2 * y), at(2 * x, y1), at(x1, y1)}) {
                const int weight = c.a + 1;
                red += c.r * weight;
                green += c.g * weight;
                blue += c.b * weight;
                weights += weight;
            }
            const auto mean = [&](int sum) { return std::uint8_t((sum + weights / 2) / weights); };
            half.at(x, y) = {mean(red), mean(green), mean(blue), std::uint8_t((weights - 2) / 4)};
        }
    }
    return half;
}

} // namespace vantor
