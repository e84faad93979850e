/*
 * Bakes vertex colours into two pictures, unlit and lit, painted at the same places so that one
 * set of texture coordinates serves both. Each face's average colour and middle coordinate choose
 * between a plain strip and a tinted copy of a source region. Both ways ask cellFor for a place,
 * and paint it only when it is new. Cells pile up over all the shapes adopted, so the pictures are
 * complete only after the last one.
 */
#include "TintAtlas.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/Files.h"

namespace vantor::samples {
namespace {

using coachwork::Shape;
using coachwork::uvIn;
using namespace trimAtlas;

constexpr int kSide = 1024;
constexpr int kPlain = -1;
// A region's index here is its number in the cell keys, and -1 stays free for plain faces. Where
// regions touch, the earlier one wins.
constexpr AtlasRegion kRegions[] = {headlamp,         amberLens,  redLens,   clearLens, ceilingLamp, stopRequest,
                                    numberPlate,      badge,      validator, vent,      serviceUnit, fabric,
                                    trimAtlas::floor, treadPlate, grille,    curtain,   tread,       frontWheel,
                                    rearWheel,        roofUnit,   notice,    grain};

// Undoes uvIn. Both differences carry the same sign, so a region that runs backwards along an axis
// still gives 0 to 1.
Vec2 fractionIn(const AtlasRegion& region, Vec2 uv) {
    return (uv - uvIn(region, {0, 0})) / (uvIn(region, {1, 1}) - uvIn(region, {0, 0}));
}

int regionOf(Vec2 uv) {
    const auto found = std::ranges::find_if(kRegions, [&](const AtlasRegion& region) {
        const Vec2 fraction = fractionIn(region, uv);
        return fraction == glm::clamp(fraction, 0.0f, 1.0f);
    });
    return found == std::end(kRegions) ? kPlain : int(found - kRegions);
}

Color32 tinted(const Picture& source, Vec2 uv, Vec4 tint) {
    // Clamped because a coordinate of 1 would fall one past the last pixel: 1024 in a picture 1024
    // wide.
    const Color32 pixel = source.at(std::clamp(int(uv.x * float(source.width)), 0, source.width - 1),
                                    std::clamp(int(uv.y * float(source.height)), 0, source.height - 1));
    const Vec4 colour = Vec4(pixel.r, pixel.g, pixel.b, 255) / 255.0f * tint;
    return Color32::from({colour.r, colour.g, colour.b, colour.a});
}

// The floor keeps hueOf from dividing by zero on black.
float brightness(Vec4 colour) { return std::max({colour.r, colour.g, colour.b, 0.001f}); }
Vec4 inSteps(Vec4 colour, float steps) { return glm::round(colour * steps) / steps; }
// Scales the strongest channel to 1 and rounds to sixteenths, so that close colours share a cell:
// (0.5, 0.25, 0.1) becomes (1, 0.5, 0.1875).
Vec4 hueOf(Vec4 colour) { return inSteps({Vec3(colour) / brightness(colour), colour.a}, 16); }

} // namespace

TintAtlas::TintAtlas()
    : sources_{Picture::load(Files::assetPath("baked/onibus/trim.png")).value(),
               Picture::load(Files::assetPath("baked/onibus/trimLit.png")).value()},
      pictures_{Picture(kSide, kSide), Picture(kSide, kSide)} {}

/// A pixel in from the edge, so that filtering never reaches the next cell.
Vec2 TintAtlas::Cell::uvAt(Vec2 fraction) const {
    return (Vec2(x + 1, y + 1) + glm::clamp(fraction, 0.0f, 1.0f) * Vec2(width - 2, height - 2)) / float(kSide);
}

Shape TintAtlas::adopt(Shape shape) {
    for (Shape::Face& face : shape.faces) {
        Vec4 tint{0};
        Vec2 middle{0};
        for (const Shape::Corner& corner : face) {
            tint += corner.colour / float(face.size());
            middle += corner.uv / float(face.size());
        }
        if (const int region = regionOf(middle); region == kPlain) {
            adoptPlain(face, tint);
        } else {
            adoptPatterned(face, region, tint);
        }
        // The tint is in the picture now and mustn't be applied twice. This has to follow
        // adoptPlain, which reads the corner colours.
        for (Shape::Corner& corner : face) corner.colour = Vec4(1);
    }
    return shape;
}

/// A plain colour is a strip from black to its brightest, which keeps the shading across the face.
void TintAtlas::adoptPlain(Shape::Face& face, Vec4 tint) {
    const Vec4 hue = hueOf(tint);
    const auto [cell, isNew] = cellFor(kPlain, hue, 128, 4);
    for (int x = 0; isNew && x < cell.width; ++x) {
        const Vec4 shade{Vec3(hue) * float(x) / float(cell.width - 1), hue.a};
        for (int y = 0; y < cell.height; ++y) {
            for (const int i : {0, 1})
                pictures_[i].at(cell.x + x, cell.y + y) = tinted(sources_[i], uvIn(plain, {}), shade);
        }
    }
    for (Shape::Corner& corner : face) corner.uv = cell.uvAt({brightness(corner.colour), 0.5f});
}

void TintAtlas::adoptPatterned(Shape::Face& face, int region, Vec4 tint) {
    constexpr int kTintedSide = 64;
    constexpr int kLargestSide = 192;
    const AtlasRegion& source = kRegions[region];
    // Steps of the square root are finer among the dark shades, where the eye tells them apart.
    const float root = std::round(std::sqrt(brightness(tint)) * 10) / 10;
    // A brightness of 0.3 has a root of 0.55, rounded to 0.5, and so is painted at 0.25.
    const Vec4 shade{Vec3(hueOf(tint)) * root * root, 1};
    // Untinted regions keep more detail. The smaller of the two sizes is used below, so no region
    // is enlarged.
    const int side = shade == Vec4(1) ? kLargestSide : kTintedSide;
    const auto [cell, isNew] =
        cellFor(region, shade, std::min(int(source.width), side), std::min(int(source.height), side));
    for (int y = 0; isNew && y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const Vec2 uv = uvIn(source, (Vec2(x, y) + 0.5f) / Vec2(cell.width, cell.height));
            for (const int i : {0, 1}) pictures_[i].at(cell.x + x, cell.y + y) = tinted(sources_[i], uv, shade);
        }
    }
    for (Shape::Corner& corner : face) corner.uv = cell.uvAt(fractionIn(source, corner.uv));
}

std::pair<TintAtlas::Cell, bool> TintAtlas::cellFor(int region, Vec4 tint, int width, int height) {
    // The size isn't in the key, so callers must derive it from the region and tint alone.
    const auto [entry, isNew] = cells_.try_emplace({float(region), tint.r, tint.g, tint.b, tint.a});
    if (!isNew) return {entry->second, false};
    const auto [open, isFirst] = shelves_.try_emplace(height);
    Shelf& shelf = open->second;
    // A full shelf is replaced by a new one below the rest: sixteen cells 64 wide fill 1024, and
    // the seventeenth starts another. Cells already handed out keep their places.
    if (isFirst || shelf.usedWidth + width > kSide) {
        shelf = {usedHeight_, 0};
        usedHeight_ += height;
        if (usedHeight_ > kSide) throw std::runtime_error("the bus has more tints than one picture holds");
    }
    entry->second = {shelf.usedWidth, shelf.y, width, height};
    shelf.usedWidth += width;
    return {entry->second, true};
}

} // namespace vantor::samples
