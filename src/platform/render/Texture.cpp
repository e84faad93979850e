/*
 * Builds textures from pixels, from a file or as targets to draw into. A file's texture starts
 * with only its path and size; empty pixels beside a set path mean that it has not been decoded
 * yet. The mutex keeps picture, path and changed flag in step between setPicture, picture and
 * prefetch.
 */
#include "platform/render/Texture.h"

#include "platform/files/Files.h"
#include "platform/files/Log.h"

#include <algorithm>
#include <fstream>

namespace vantor {

TexturePtr Texture::fromPicture(Picture picture, TextureOptions options) {
    auto texture = std::make_shared<Texture>();
    texture->options = options;
    texture->setPicture(std::move(picture));
    return texture;
}

TexturePtr Texture::fromFile(std::string path, TextureOptions options) {
    constexpr std::size_t kHeaderBytes = 4096;
    std::string header(kHeaderBytes, '\0');
    // Only the start is read, to learn the size without decoding. A missing or short file leaves
    // zeros in the buffer, and a size that cannot be measured becomes 1 by 1, like the picture
    // decode falls back to.
    std::ifstream(path, std::ios::binary).read(header.data(), kHeaderBytes);
    const Picture::Size size = Picture::measure(header).value_or(Picture::Size{1, 1});

    auto texture = std::make_shared<Texture>();
    texture->name = Files::stem(path);
    texture->options = options;
    texture->width_ = size.width;
    texture->height_ = size.height;
    texture->file_ = std::move(path);
    return texture;
}

TexturePtr Texture::renderTarget(int width, int height, int samples) {
    auto texture = std::make_shared<Texture>();
    texture->options = {.mipmaps = false, .repeat = false};
    texture->width_ = std::clamp(width, 1, Picture::kMaxSide);
    texture->height_ = std::clamp(height, 1, Picture::kMaxSide);
    texture->samples_ = samples;
    texture->isRenderTarget_ = true;
    return texture;
}

TexturePtr Texture::depthTarget(int side) {
    auto texture = renderTarget(side, side);
    texture->holdsDepth_ = true;
    return texture;
}

void Texture::setPicture(Picture picture) {
    const std::lock_guard lock(mutex_);
    picture_ = std::move(picture);
    width_ = picture_.width;
    height_ = picture_.height;
    // With the path gone, picture() returns the new pixels even if they are empty, instead of
    // decoding the old file.
    file_.clear();
    changed_ = true;
}

Picture Texture::picture() const {
    const std::lock_guard lock(mutex_);
    // What is decoded here is not kept; prefetch does keep it.
    return file_.empty() || !picture_.pixels.empty() ? picture_ : decodeFile();
}

void Texture::prefetch() {
    const std::lock_guard lock(mutex_);
    if (changed_ && !file_.empty() && picture_.pixels.empty()) picture_ = decodeFile();
}

Picture Texture::decode(const std::string& file) {
    if (auto picture = Picture::load(file)) return std::move(*picture);
    Log::error("Cannot read the picture {}", file);
    return Picture(1, 1);
}

} // namespace vantor
