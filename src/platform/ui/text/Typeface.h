#pragma once

#include "platform/ui/text/GlyphBitmap.h"

#include <string>
#include <unordered_map>

struct FT_FaceRec_;

namespace vantor {

/// One font file. Measures are in ems, so that a layout holds at every size. A file that cannot be read draws nothing.
class Typeface {
public:
    explicit Typeface(const std::string& file);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    float advance(char32_t letter) const;
    float capitalHeight() const { return capitals_; }
    /// `shift` moves the letter right by a share of a pixel.
    GlyphBitmap rasterise(char32_t letter, float pixelsPerEm, float shift) const;

private:
    FT_FaceRec_* face_ = nullptr;
    float capitals_ = 1.0f;
    mutable std::unordered_map<char32_t, float> advances_;
};

} // namespace vantor
