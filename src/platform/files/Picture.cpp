/*
 * Converts between PNG or JPEG bytes and RGBA pixels held bottom row first. Decoding goes through
 * the same checks as measuring, so the format, file size and side lengths are settled before the
 * decoder unpacks pixels. The image library works top row first, so rows are turned over both on
 * the way in and on the way out.
 */
#include "platform/files/Picture.h"

#include "platform/files/Files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace vantor {
namespace {

constexpr int kChannels = 4;
// The largest picture takes 8192 * 8192 * 4 = 268435456 bytes, so the check on sides also keeps
// the decoded size within its bound.
static_assert(std::size_t(Picture::kMaxSide) * Picture::kMaxSide * kChannels <= Files::kMaxDecodedBytes);

const stbi_uc* asBytes(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

// The encoder hands over its output in pieces; `text` is the std::string passed to it as context.
void appendTo(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<char*>(data), size);
}

std::uint32_t bigEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    // The unsigned cast stops a byte of 0x80 or more from filling the higher bits with its sign.
    // The bytes 00 00 02 00 give 512.
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | std::uint8_t(byte);
    return value;
}

/// The size that a PNG file's header gives, before the decoder is asked: it refuses some absurd sizes with words
/// that do not say so.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngHeaderSize(std::string_view bytes) {
    // An 8-byte signature and a 4-byte chunk length come before the name, then width and height at
    // 4 bytes apiece. A JPEG lacks the name and so gets no size here.
    constexpr std::size_t kHeaderName = 12;
    constexpr std::size_t kWidth = 16;
    constexpr std::size_t kHeight = 20;
    if (bytes.size() < kHeight + 4 || bytes.substr(kHeaderName, 4) != "IHDR") return {};
    return std::pair(bigEndian32(bytes.substr(kWidth)), bigEndian32(bytes.substr(kHeight)));
}

/// Never empty: the decoder gives no reason for some files that end early.
std::string decoderSays() {
    const char* reason = stbi_failure_reason();
    if (!reason || !*reason) return "the decoder cannot read it: it may be cut short";
    return fmt::format("the decoder says \"{}\"", reason);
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
    // Generic because the PNG header gives unsigned 32-bit sizes and the decoder gives signed
    // ones.
    const auto sizeProblem = [](auto width, auto height) -> std::string {
        if (width < 1 || height < 1) return fmt::format("{} x {} pixels, fewer than 1 a side", width, height);
        if (width > kMaxSide || height > kMaxSide)
            return fmt::format("{} x {} pixels, more than {} a side", width, height, kMaxSide);
        return {};
    };
    if (const auto header = pngHeaderSize(bytes)) {
        if (std::string why = sizeProblem(header->first, header->second); !why.empty()) return refuse(why);
    }
    Size size;
    if (!stbi_info_from_memory(asBytes(bytes), int(bytes.size()), &size.width, &size.height, nullptr))
        return refuse(decoderSays());
    if (std::string why = sizeProblem(size.width, size.height); !why.empty()) return refuse(why);
    return size;
}

std::optional<Picture> Picture::decode(std::string_view bytes, std::string* problem) {
    // A refusal here has already filled in `problem`.
    if (!measure(bytes, problem)) return {};
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* rows = stbi_load_from_memory(asBytes(bytes), int(bytes.size()), &width, &height, &channels, kChannels);
    if (!rows) {
        if (problem) *problem = decoderSays();
        return {};
    }

    // Row y of the decoder goes to row height - 1 - y: in a picture 3 rows high, its row 0 lands
    // in row 2.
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
    // An empty picture gives an empty string. The final 0 tells the encoder that rows follow one
    // another without gaps.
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
    // An odd last row or column is dropped, so 5 becomes 2, while a side of 1 stays 1 and has its
    // single pixel read twice.
    Picture half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x1 = std::min(2 * x + 1, width - 1);
            // Weighted by alpha, so that the unseen colour of clear pixels does not darken edges.
            int red = 0, green = 0, blue = 0, weights = 0;
            for (Color32 c : {at(2 * x, 2 * y), at(x1, 2 * y), at(2 * x, y1), at(x1, y1)}) {
                // The added 1 keeps the sum of weights above zero, so four clear pixels get the
                // plain mean of their colours.
                const int weight = c.a + 1;
                red += c.r * weight;
                green += c.g * weight;
                blue += c.b * weight;
                weights += weight;
            }
            const auto mean = [&](int sum) { return std::uint8_t((sum + weights / 2) / weights); };
            // The weights are the four alphas plus 4, so taking 2 away leaves the alpha sum plus
            // 2, which rounds the mean. Alphas 255, 255, 0, 0 give weights of 514 and a result of
            // 128.
            half.at(x, y) = {mean(red), mean(green), mean(blue), std::uint8_t((weights - 2) / 4)};
        }
    }
    return half;
}

} // namespace vantor
