/*
 * Turns an icon's path strings into coverage by flattening them to polylines and letting
 * FreeType's rasteriser fill the contours. The fill path is painted as one shape, then each stroke
 * segment as a capsule of its own. All passes write into the same bitmap, where the higher
 * coverage wins.
 */
#include "platform/ui/text/VectorIcon.h"

#include "platform/ui/text/FreeTypeLibrary.h"

#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <sstream>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace vantor {
namespace {

using Polyline = std::vector<glm::vec2>;

constexpr int kCurveSteps = 12;
constexpr int kCircleSteps = 40;

Polyline circle(glm::vec2 centre, float radius) {
    Polyline points;
    // The last step repeats the first point, so that a stroked circle closes.
    for (int i = 0; i <= kCircleSteps; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kCircleSteps;
        points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

/// Continues the line along the Bézier curve from its last point through `controls`.
void addCurve(Polyline& line, Polyline controls) {
    controls.insert(controls.begin(), line.back());
    for (int i = 1; i <= kCurveSteps; ++i) {
        // Each step blends neighbouring points until one is left, which overwrites them, so it
        // starts from a fresh copy. For (0,0), (12,0), (12,12) and i = 6, the first round gives
        // (6,0) and (12,6), the second (9,3).
        Polyline points = controls;
        for (std::size_t count = points.size() - 1; count > 0; --count)
            for (std::size_t k = 0; k < count; ++k)
                points[k] = glm::mix(points[k], points[k + 1], static_cast<float>(i) / kCurveSteps);
        line.push_back(points.front());
    }
}

std::vector<Polyline> flatten(const std::string& path) {
    std::istringstream words(path);
    const auto number = [&] {
        float value = 0.0f;
        words >> value;
        return value;
    };
    // The braces matter: they evaluate from left to right, so x is read before y. The lists passed
    // to addCurve rely on the same rule.
    const auto point = [&] { return glm::vec2{number(), number()}; };

    std::vector<Polyline> lines;
    for (char command = 0; words >> command;) {
        if (command == 'M') lines.push_back({point()});
        if (command == 'O') {
            // Read in a statement of its own, since the order in which function arguments are
            // evaluated is not fixed.
            const glm::vec2 centre = point();
            lines.push_back(circle(centre, number()));
        }
        // A path has to begin with M or O, as the other commands continue an existing line.
        if (lines.empty()) break;
        Polyline& line = lines.back();
        if (command == 'L') line.push_back(point());
        if (command == 'H') line.emplace_back(number(), line.back().y);
        if (command == 'V') line.emplace_back(line.back().x, number());
        if (command == 'Q') addCurve(line, {point(), point()});
        if (command == 'C') addCurve(line, {point(), point(), point()});
        // The stroke needs this point to draw its closing segment.
        if (command == 'Z') line.push_back(line.front());
    }
    return lines;
}

/// The shape that a round pen leaves between two points.
Polyline capsule(glm::vec2 from, glm::vec2 to, float radius) {
    constexpr int kCapSteps = 8;
    // Starts a quarter turn before the direction of travel. From (0,0) to (10,0) with radius 1,
    // the first cap runs (10,-1), (11,0), (10,1) and the second (0,1), (-1,0), (0,-1). Two equal
    // points give a round dot.
    const float heading = std::atan2(to.y - from.y, to.x - from.x) - glm::half_pi<float>();
    Polyline points;
    for (int end = 0; end < 2; ++end) {
        for (int i = 0; i <= kCapSteps; ++i) {
            const float angle =
                heading + glm::pi<float>() * (static_cast<float>(end) + static_cast<float>(i) / kCapSteps);
            points.push_back((end == 0 ? to : from) + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return points;
}

/// Fills the contours with the even-odd rule, keeping whichever coverage is higher.
void paint(const std::vector<Polyline>& contours, GlyphBitmap& target) {
    constexpr float kSubpixels = 64.0f;
    // Grid units to 64ths of a pixel: a target 24 pixels wide gives 32. The y axis is flipped
    // below, because FreeType's points up.
    const float scale = kSubpixels * static_cast<float>(target.width) / VectorIcon::kGridSize;
    std::vector<FT_Vector> points;
    std::vector<std::remove_pointer_t<decltype(FT_Outline::contours)>> ends;
    for (const Polyline& contour : contours) {
        for (const glm::vec2& p : contour)
            points.push_back({std::lround(p.x * scale), std::lround((VectorIcon::kGridSize - p.y) * scale)});
        // FreeType wants the index of each contour's last point, not a count.
        ends.push_back(static_cast<short>(points.size() - 1));
    }
    std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags(points.size(), FT_CURVE_TAG_ON);
    FT_Outline outline{
        static_cast<short>(ends.size()), static_cast<short>(points.size()), points.data(), tags.data(), ends.data(),
        FT_OUTLINE_EVEN_ODD_FILL};

    FT_Raster_Params parameters{};
    // In direct mode FreeType hands over spans instead of filling a bitmap of its own. The clip
    // box, in whole pixels, keeps them within the coverage array.
    parameters.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    parameters.clip_box = {0, 0, target.width, target.height};
    parameters.user = &target;
    parameters.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        auto& bitmap = *static_cast<GlyphBitmap*>(user);
        // Span rows count from the bottom: at a height of 24, y = 0 is the last stored row, 23.
        std::uint8_t* row = &bitmap.coverage[static_cast<std::size_t>(bitmap.height - 1 - y) * bitmap.width];
        for (const FT_Span* span = spans; span != spans + count; ++span)
            for (int x = span->x; x < span->x + span->len; ++x) row[x] = std::max(row[x], span->coverage);
    };
    FT_Outline_Render(freeTypeLibrary(), &outline, &parameters);
}

} // namespace

GlyphBitmap VectorIcon::rasterise(int pixels) const {
    GlyphBitmap bitmap{pixels, pixels, 0, pixels, std::vector<std::uint8_t>(static_cast<std::size_t>(pixels) * pixels)};
    paint(flatten(fill), bitmap);
    // Segments are painted one by one because capsules overlap at the joints, and in a single
    // even-odd shape the overlaps would become holes. A line of one point draws nothing.
    for (const Polyline& line : flatten(stroke))
        for (std::size_t i = 1; i < line.size(); ++i) paint({capsule(line[i - 1], line[i], penWidth / 2)}, bitmap);
    return bitmap;
}

} // namespace vantor
