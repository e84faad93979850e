#pragma once

#include "platform/files/Picture.h"

#include <memory>
#include <mutex>

namespace vantor {

class Texture;
struct GpuTexture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool mipmaps = true;
    bool repeat = true;
    bool smooth = true;
};

/// A picture for drawing; v = 0 is its bottom row. It can be made on any thread, and reaches the graphics device
/// when it is first drawn.
class Texture {
public:
    static TexturePtr fromPicture(Picture picture, TextureOptions options = {});
    /// One of the game's own files, decoded only when it is needed.
    static TexturePtr fromFile(std::string path, TextureOptions options = {});
    /// What a camera draws into. It keeps its last picture.
    static TexturePtr renderTarget(int width, int height, int samples = 0);
    /// A render target for a depth packed into red and green, which needs half the memory where the device allows it.
    static TexturePtr depthTarget(int side);

    std::string name;
    TextureOptions options;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return isRenderTarget_; }
    int samples() const { return samples_; }
    void setPicture(Picture picture);
    /// A copy of the pixels; empty for a render target.
    Picture picture() const;
    /// Decodes now, so that the first draw need not.
    void prefetch();
    /// The first draw waits for the picture rather than showing it clear while a worker decodes it: for what must
    /// never be seen bare, at the cost of that one frame.
    void needAtOnce() { atOnce_ = true; }

private:
    friend class Device;

    Picture decodeFile() const { return decode(file_); }
    /// Gives a plain white pixel for a picture that cannot be read.
    static Picture decode(const std::string& file);

    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    bool isRenderTarget_ = false;
    bool holdsDepth_ = false;
    bool changed_ = true;
    bool atOnce_ = false;
    std::string file_;
    Picture picture_;
    mutable std::mutex mutex_;
    std::shared_ptr<GpuTexture> gpu_;
};

} // namespace vantor
