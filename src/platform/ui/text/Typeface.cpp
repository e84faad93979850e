/*
 * Wraps one FreeType face, which the constructor opens and the destructor releases. Advances are
 * read unscaled and cached in ems, while each rasterise call sets its own size and shift on the
 * shared face.
 */
#include "platform/ui/text/Typeface.h"

#include "platform/files/Log.h"
#include "platform/ui/text/FreeTypeLibrary.h"

#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace vantor {

Typeface::Typeface(const std::string& file) {
    if (FT_New_Face(freeTypeLibrary(), file.c_str(), 0, &face_) != 0) {
        // A null face marks the failure, and the other methods test for it.
        face_ = nullptr;
        Log::error("Cannot read the font {}", file);
        return;
    }
    // Segment fonts have no capital H of full height, but every font has an eight.
    if (FT_Load_Char(face_, U'8', FT_LOAD_NO_SCALE) == 0 && face_->glyph->metrics.horiBearingY > 0)
        capitals_ = static_cast<float>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
}

Typeface::~Typeface() {
    if (face_) FT_Done_Face(face_);
}

float Typeface::advance(char32_t letter) const {
    // The 0 goes in first and stays if loading fails, so a letter is tried only once.
    const auto [entry, isNew] = advances_.try_emplace(letter, 0.0f);
    if (isNew && face_ && FT_Load_Char(face_, letter, FT_LOAD_NO_SCALE) == 0)
        entry->second = static_cast<float>(face_->glyph->metrics.horiAdvance) / face_->units_per_EM;
    return entry->second;
}

GlyphBitmap Typeface::rasterise(char32_t letter, float pixelsPerEm, float shift) const {
    constexpr float kSubpixels = 64.0f;
    constexpr int kPointsPerInch = 72;
    if (!face_) return {};
    // At 72 dots per inch a point is a pixel. FreeType counts in 64ths, so 20.5 pixels become
    // 1312; the width of 0 means the same as the height.
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(pixelsPerEm * kSubpixels), kPointsPerInch, kPointsPerInch);
    FT_Vector offset{static_cast<FT_Pos>(shift * kSubpixels), 0};
    // The face keeps its transform between calls, so it is set even for a shift of 0.
    FT_Set_Transform(face_, nullptr, &offset);
    if (FT_Load_Char(face_, letter, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return {};

    const FT_Bitmap& source = face_->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), face_->glyph->bitmap_left,
                       face_->glyph->bitmap_top, std::vector<std::uint8_t>(std::size_t{source.width} * source.rows)};
    // FreeType's rows lie `pitch` bytes apart, which may exceed the width; the copy packs them
    // tightly.
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(source.buffer + row * source.pitch, bitmap.width, bitmap.coverage.begin() + row * bitmap.width);
    return bitmap;
}

} // namespace vantor
