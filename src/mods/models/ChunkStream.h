#pragma once

#include "platform/files/Text.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace vantor {

/// Reads the little-endian values of a 3DS file. A read past the end throws std::runtime_error.
class ChunkStream {
public:
    struct Chunk {
        std::uint16_t id = 0;
        std::size_t start = 0;
        std::uint32_t length = 0; ///< With the header.
    };

    static constexpr std::size_t kHeaderBytes = 6;

    explicit ChunkStream(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return position_ >= bytes_.size(); }
    std::size_t size() const { return bytes_.size(); }
    std::size_t left() const { return bytes_.size() - position_; }
    /// Whether all that the chunk says it holds is there.
    bool holds(const Chunk& chunk) const { return chunk.start + chunk.length <= bytes_.size(); }
    /// Throws unless `count` items of `itemBytes` each fit in what is left of the chunk.
    void expectRoom(const Chunk& chunk, std::size_t count, std::size_t itemBytes, std::string_view what) const {
        if (position_ + count * itemBytes > chunk.start + chunk.length)
            throw std::runtime_error(fmt::format("{} at byte {} is longer than its chunk", what, chunk.start));
    }

    Chunk header() {
        const std::size_t start = position_;
        const std::uint16_t id = word();
        return {id, start, number(4)};
    }
    /// Goes to the chunk's end, and gives what was still unread of it.
    ChunkStream skip(const Chunk& chunk) {
        // Such a length would lead back to the chunk itself.
        if (chunk.length < kHeaderBytes) throw std::runtime_error("a chunk is shorter than its own header");
        const std::size_t end = std::min<std::size_t>(chunk.start + chunk.length, bytes_.size());
        const ChunkStream rest(end > position_ ? bytes_.substr(position_, end - position_) : std::string_view());
        position_ = std::max(end, position_);
        return rest;
    }

    std::uint32_t number(std::size_t size) {
        if (bytes_.size() - position_ < size) throw std::runtime_error("a value runs past the end of its chunk");
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t(std::uint8_t(bytes_[position_++])) << 8 * i;
        return value;
    }
    std::uint16_t word() { return std::uint16_t(number(2)); }
    float real() { return std::bit_cast<float>(number(4)); }
    /// Zero-terminated Latin-1, given as UTF-8.
    std::string ReadString() {
        std::u32string text;
        while (const char32_t code = number(1)) text += code;
        return encodeUtf8(text);
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace vantor
