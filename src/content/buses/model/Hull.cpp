/*
 * Builds the skin of one bus section by stacking horizontal rings from skirt to roof, and answers
 * how wide and how long the body is at a given height. All measures derive from one inset, which
 * grows at the tucked skirt and the rounded roof edge, plus a lean above the waist. The
 * constructor lofts the rings, closes the roof and maps the faces onto the livery. The rings and
 * the public measures share the same formulas, so parts placed by the measures meet the skin.
 */
#include "content/buses/model/Hull.h"

#include <algorithm>

#include "content/buses/model/Solids.h"

namespace vantor::coachwork {

namespace {

constexpr float kSharpRadius = 0.04f;
constexpr float kTuck = 0.035f; ///< How far the skirt turns under.
constexpr float kTuckHeight = 0.2f;
constexpr float kWaist = 1.05f; ///< The sides and the ends lean in above this height.
constexpr float kLean = 0.075f;

// Runs from 0 at the waist to 1 at the roof, slowly at first: halfway up it is 0.5^1.8, about
// 0.29. Below the waist inverseLerp has to yield 0, as pow gives NaN for a negative base with this
// exponent.
float leanAt(const BusDescription& bus, float y) { return std::pow(inverseLerp(kWaist, bus.body.height, y), 1.8f); }

} // namespace

Hull::Hull(const BusDescription& description, int sectionIndex, bool coarse)
    : bus(description), section(sectionIndex), coarse_(coarse) {
    std::vector<std::vector<Vec3>> rings;
    for (float y : ringHeights()) rings.push_back(ringAt(y));
    const float middle = (bus.frontOf(section) + bus.rearOf(section)) / 2;
    skin_ = solids::loft(rings, {0, bus.body.height / 2, middle});

    Shape::Face& roof = skin_.faces.emplace_back();
    // Starts at 1 because a ring ends on the point it began with, and the roof needs that corner
    // once.
    for (size_t i = 1; i < rings.back().size(); ++i) roof.push_back({rings.back()[i], {0, 1, 0}});
    for (Shape::Face& face : skin_.faces) mapOntoLivery(face);
    skin_ = skin_.shadedBelow(bus.body.skirt, kWaist, 0.8f);
}

// How far the skin lies inside its widest outline. The roof edge is a quarter circle: with a
// radius of 0.2 m, a point 0.12 m into it is inset by 0.2 - sqrt(0.04 - 0.0144) = 0.04 m. The
// clamp keeps the root real above and below the curve.
float Hull::insetAt(float y) const {
    const float radius = bus.body.roofRadius;
    const float intoRoof = std::clamp(y - (bus.body.height - radius), 0.0f, radius);
    const float tuck = kTuck * inverseLerp(bus.body.skirt + kTuckHeight, bus.body.skirt, y);
    return tuck + radius - std::sqrt(radius * radius - intoRoof * intoRoof);
}

float Hull::halfWidthAt(float y) const { return bus.halfWidth() - insetAt(y) - kLean * leanAt(bus, y); }

// An end without a nose is a plain upright cut, so that it can face the next section.
float Hull::noseAt(float y) const {
    return bus.frontOf(section) - (hasNose() ? 1.6f * insetAt(y) + bus.body.rake * leanAt(bus, y) : 0);
}

float Hull::tailAt(float y) const {
    return bus.rearOf(section) + (hasTail() ? insetAt(y) + bus.body.rearRake * leanAt(bus, y) : 0);
}

// Corners tighten as the body draws in, but never below kSharpRadius. An end that joins another
// section has that small radius at every height.
float Hull::frontRadiusAt(float y) const {
    return hasNose() ? std::max(bus.body.frontCorner - insetAt(y) / 2, kSharpRadius) : kSharpRadius;
}

float Hull::rearRadiusAt(float y) const {
    return hasTail() ? std::max(bus.body.rearCorner - insetAt(y) / 2, kSharpRadius) : kSharpRadius;
}

// A parabola that is 0 in the middle and reaches `bow` at the full half width; halfway out it is a
// quarter of that.
float Hull::bulgeAt(float x) const {
    return hasNose() ? bus.body.bow * x * x / (bus.halfWidth() * bus.halfWidth()) : 0;
}

// Also the z of the corner arc's centre. The bulge is taken where the face meets the arc, which
// makes the two join without a gap.
float Hull::sideFrontAt(float y) const {
    return noseAt(y) - bulgeAt(halfWidthAt(y) - frontRadiusAt(y)) - frontRadiusAt(y);
}

float Hull::sideRearAt(float y) const { return tailAt(y) + rearRadiusAt(y); }

float Hull::faceAt(float x, float y) const {
    const float radius = frontRadiusAt(y);
    // Limited to the radius, so an `x` beyond the side gives the z where the side starts instead
    // of the root of a negative number.
    const float intoCorner = std::min(std::abs(x) - (halfWidthAt(y) - radius), radius);
    if (intoCorner <= 0) return noseAt(y) - bulgeAt(x);
    return sideFrontAt(y) + std::sqrt(radius * radius - intoCorner * intoCorner);
}

/// Round the bus from the middle of the nose, and back to it.
std::vector<Vec3> Hull::ringAt(float y) const {
    // Two points close together at each end of a flat side keep its normals flat.
    constexpr float kFlatMargin = 0.05f;
    // The step counts depend on the section and the detail but not on `y`: every ring needs the
    // same number of points for the loft to pair them up.
    const int faceSteps = coarse_ ? 1 : 4;
    const int frontSteps = coarse_ || !hasNose() ? 2 : 6;
    const int rearSteps = coarse_ || !hasTail() ? 2 : 4;
    const float half = halfWidthAt(y);
    const float front = frontRadiusAt(y);
    const float rear = rearRadiusAt(y);

    std::vector<Vec3> ring;
    for (int i = 0; i <= faceSteps; ++i) {
        const float x = (half - front) * float(i) / float(faceSteps);
        ring.emplace_back(x, y, noseAt(y) - bulgeAt(x));
    }
    // Starts at 1, as the point at angle 0 is already the last one of the face.
    for (int i = 1; i <= frontSteps; ++i) {
        const float angle = kDegToRad * (90.0f * float(i) / float(frontSteps));
        ring.emplace_back(half - front + front * std::sin(angle), y, sideFrontAt(y) + front * std::cos(angle));
    }
    ring.emplace_back(half, y, sideFrontAt(y) - kFlatMargin);
    ring.emplace_back(half, y, sideRearAt(y) + kFlatMargin);
    for (int i = 0; i <= rearSteps; ++i) {
        const float angle = kDegToRad * (90.0f * float(i) / float(rearSteps));
        ring.emplace_back(half - rear + rear * std::cos(angle), y, sideRearAt(y) - rear * std::sin(angle));
    }
    ring.emplace_back(half - rear - kFlatMargin, y, tailAt(y));
    // Appends the left half as a mirror image in reverse order. The size is read once, before the
    // ring grows. The last point added mirrors the first, which has x = 0, and so closes the ring.
    for (size_t i = ring.size(); i-- > 0;) ring.push_back(ring[i] * Vec3(-1, 1, 1));
    return ring;
}

// Listed from the bottom up. The roof heights follow the sine of equal angles, which spaces the
// rings evenly round the curve and ends exactly at the body's height.
std::vector<float> Hull::ringHeights() const {
    const float eaves = bus.body.height - bus.body.roofRadius;
    const int wallSteps = coarse_ ? 2 : 5;
    const int roofSteps = coarse_ ? 2 : 4;
    std::vector<float> heights{bus.body.skirt};
    if (!coarse_) heights.push_back(bus.body.skirt + kTuckHeight);
    for (int i = 0; i <= wallSteps; ++i) heights.push_back(lerp(kWaist, eaves, float(i) / float(wallSteps)));
    for (int i = 1; i <= roofSteps; ++i) {
        heights.push_back(eaves + bus.body.roofRadius * std::sin(kDegToRad * (90.0f * float(i) / float(roofSteps))));
    }
    return heights;
}

Outline Hull::planAt(float y, float inset) const {
    const Vec2 centre{0, (noseAt(y) + tailAt(y)) / 2};
    const Vec2 half{halfWidthAt(y), (noseAt(y) - tailAt(y)) / 2};
    Outline plan;
    // Scales the ring towards its centre, separately for each axis. With a half width of 1.25 m
    // and an inset of 0.05 m the factor is 0.96, so the inset is exact at the outermost points and
    // smaller further in.
    for (Vec3 point : ringAt(y)) plan.push_back(centre + (Vec2(point.x, point.z) - centre) * (half - inset) / half);
    plan.pop_back();
    return plan;
}

void Hull::mapOntoLivery(Shape::Face& face) const {
    constexpr float kRoofSlope = 0.75f;
    // The region is chosen by the face's normal and not corner by corner, so that no face is
    // stretched between two regions.
    const Vec3 normal = Shape::normalOf(face);
    for (Shape::Corner& corner : face) {
        const float across = corner.position.x / bus.body.width + 0.5f;
        const float up = corner.position.y / bus.body.height;
        const float along = inverseLerp(bus.rearOf(section), bus.frontOf(section), corner.position.z);
        if (normal.y > kRoofSlope) {
            corner.uv = uvIn(liveryAtlas::roof, {along, 1 - across});
        } else if (std::abs(normal.x) > std::abs(normal.z)) {
            // The left side runs the other way along the bus, which keeps lettering readable from
            // outside; front and rear differ in the same way.
            corner.uv = normal.x > 0 ? uvIn(liveryAtlas::right, {along, up}) : uvIn(liveryAtlas::left, {1 - along, up});
        } else {
            corner.uv =
                normal.z > 0 ? uvIn(liveryAtlas::front, {1 - across, up}) : uvIn(liveryAtlas::rear, {across, up});
        }
    }
}

} // namespace vantor::coachwork
