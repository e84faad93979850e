#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/GlyphBitmap.h"

#include <unordered_map>

namespace vantor {

/// The one texture that holds every letter and icon in use, each at the size that the screen shows it, and a solid
/// patch for plain shapes. So a whole screen of widgets takes a draw or two.
class GlyphAtlas {
public:
    static constexpr int kPhases = 3; ///< A small letter is kept at this many positions within a pixel.

    struct Glyph {
        Rect box; ///< In pixels from the pen.
        Rect uv;
    };

    GlyphAtlas();

    const Glyph& letter(Font font, char32_t letter, float pixelsPerEm, int phase);
    /// Its pen is at its bottom left corner.
    const Glyph& icon(const std::string& name, int pixels);
    Vec2 solidUv() const;
    const TexturePtr& texture() const { return texture_; }

    /// When something did not fit, it empties itself, larger if `grow`, and the frame must be painted again.
    bool makeRoom(bool grow);
    void upload();

private:
    void reset(int side);
    Glyph insert(const GlyphBitmap& bitmap);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::uint8_t> coverage_;
    TexturePtr texture_;
    int side_ = 0;
    int penX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool changed_ = false;
    bool overflowed_ = false;
};

} // namespace vantor
