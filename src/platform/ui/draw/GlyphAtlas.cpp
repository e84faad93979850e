/*
 * Packs letters, icons and a solid patch into one square of coverage values, row after row of
 * shelves. Glyphs are made on first request and found again by key. One that does not fit becomes
 * an empty glyph and marks the atlas as overflowed; the painter must then ask makeRoom and paint
 * again. Nothing reaches the texture before upload.
 */
#include "platform/ui/draw/GlyphAtlas.h"

#include "platform/ui/text/Fonts.h"

namespace vantor {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 4096;
constexpr int kSolidSide = 4;
constexpr int kGutter = 1;
constexpr float kSizeSteps = 4; ///< To a pixel.

// Sizes are cut to quarter pixels: 13.25 and 13.3 both give 53 and share a glyph. Font and phase
// have four bits apiece and must stay below 16.
std::uint64_t keyOf(std::uint32_t shape, Font font, float pixels, int phase) {
    return std::uint64_t(shape) << 32 | unsigned(pixels * kSizeSteps) << 8 | unsigned(font) << 4 | unsigned(phase);
}

} // namespace

GlyphAtlas::GlyphAtlas() : texture_(Texture::fromPicture(Picture(1, 1), {.mipmaps = false, .repeat = false})) {
    reset(kFirstSide);
}

void GlyphAtlas::reset(int side) {
    side_ = side;
    glyphs_.clear();
    coverage_.assign(std::size_t(side) * side, 0);
    penX_ = shelfY_ = shelfHeight_ = 0;
    overflowed_ = false;
    // Goes in first, so it lies at the origin, where solidUv expects it.
    insert({kSolidSide, kSolidSide, 0, 0, std::vector<std::uint8_t>(kSolidSide * kSolidSide, 255)});
}

Vec2 GlyphAtlas::solidUv() const { return Vec2(kSolidSide / 2.0f / float(side_)); }

// The reference holds while further glyphs are added, but not past a reset.
const GlyphAtlas::Glyph& GlyphAtlas::letter(Font font, char32_t letter, float pixelsPerEm, int phase) {
    const auto [entry, isNew] = glyphs_.try_emplace(keyOf(letter, font, pixelsPerEm, phase));
    if (isNew) entry->second = insert(Fonts::typeface(font).rasterise(letter, pixelsPerEm, float(phase) / kPhases));
    return entry->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::icon(const std::string& name, int pixels) {
    const VectorIcon* own = Fonts::vectorIcon(name);
    if (!own) return letter(Font::Icons, Fonts::iconLetter(name), float(pixels), 0);
    // A phase that no letter has keeps these keys apart from the icon font's.
    const auto [entry, isNew] =
        glyphs_.try_emplace(keyOf(std::hash<std::string>()(name), Font::Icons, float(pixels), kPhases));
    if (isNew) entry->second = insert(own->rasterise(pixels));
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::insert(const GlyphBitmap& bitmap) {
    // At side 512, a glyph 20 wide with the pen at 500 opens a new shelf above the tallest glyph
    // of the old one.
    if (penX_ + bitmap.width > side_) {
        penX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0) + kGutter;
    }
    if (bitmap.width > side_ || shelfY_ + bitmap.height > side_) {
        overflowed_ = true;
        return {};
    }
    // Turns the bitmap over: its first row is the top one, and the atlas counts rows from the
    // bottom.
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(bitmap.coverage.begin() + row * bitmap.width, bitmap.width,
                    coverage_.begin() + (shelfY_ + bitmap.height - 1 - row) * side_ + penX_);

    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 corner(penX_, shelfY_);
    const Vec2 bearing(bitmap.left, bitmap.top - bitmap.height);
    penX_ += bitmap.width + kGutter;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    changed_ = true;
    return {{bearing, bearing + size}, {corner / float(side_), (corner + size) / float(side_)}};
}

bool GlyphAtlas::makeRoom(bool grow) {
    // False ends the caller's paint loop, either because all fitted or because the atlas cannot
    // grow further.
    if (!overflowed_ || (grow && side_ == kLargestSide)) return false;
    reset(grow ? 2 * side_ : side_);
    return true;
}

void GlyphAtlas::upload() {
    if (!std::exchange(changed_, false)) return;
    Picture picture(side_, side_);
    for (std::size_t i = 0; i < coverage_.size(); ++i) picture.pixels[i].a = coverage_[i];
    texture_->setPicture(std::move(picture));
}

} // namespace vantor
