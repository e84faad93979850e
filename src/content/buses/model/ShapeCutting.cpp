// Outlines, and stamping them out of shapes.
#include <algorithm>
#include <optional>

#include "content/buses/model/Shape.h"

namespace vantor::coachwork {

namespace {

// Corners this near to an edge count as lying on it, which keeps rounding errors from cutting off
// slivers.
constexpr float kOnEdge = 1e-4f;

/// The inside is where `distance` is positive.
struct Edge {
    Vec2 inward;
    float offset;

    float distance(Vec2 point) const { return glm::dot(inward, point) - offset; }
};

struct Extent {
    Vec2 low{1e9f}, high{-1e9f};
};

Extent extentOf(const Outline& outline) {
    Extent extent;
    for (Vec2 point : outline) extent = {glm::min(extent.low, point), glm::max(extent.high, point)};
    return extent;
}

Vec2 project(View view, Vec3 point) {
    if (view == View::Left || view == View::Right) return {point.z, point.y};
    return view == View::Top ? Vec2(point.x, point.z) : Vec2(point.x, point.y);
}

bool facesView(const Shape::Face& face, View view) {
    // Faces within about 5 degrees of edge-on are passed over, as are those facing away, so a cut
    // in one side leaves the opposite side whole.
    constexpr float kLeastFacing = 0.08f;
    // Must keep the order of View, whose value is the index.
    constexpr Vec3 kOutward[] = {{-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}};
    return glm::dot(Shape::normalOf(face), kOutward[int(view)]) > kLeastFacing;
}

/// The bounding box comes first, so that slanted edges split only what is near and leave no long slivers.
std::vector<Edge> edgesOf(const Outline& outline) {
    const auto [low, high] = extentOf(outline);
    // With high.x at 2 the second edge has an offset of -2, so a point at x 1.5 is 0.5 inside.
    std::vector<Edge> edges{{{1, 0}, low.x}, {{-1, 0}, -high.x}, {{0, 1}, low.y}, {{0, -1}, -high.y}};
    Vec2 centre{0};
    for (Vec2 point : outline) centre += point / float(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 along = outline[(i + 1) % outline.size()] - outline[i];
        // A repeated point gives no direction to normalise. rounded makes such points where two
        // curves meet halfway along an edge.
        if (glm::length(along) < kOnEdge) continue;
        Vec2 inward = glm::normalize(Vec2(-along.y, along.x));
        // Pointing each edge at the centre makes either order of points work, which mirrored
        // outlines need. It relies on the outline being convex.
        if (glm::dot(inward, centre - outline[i]) < 0) inward = -inward;
        edges.push_back({inward, glm::dot(inward, outline[i])});
    }
    return edges;
}

// The normal is left unnormalised: both sides of a cut then stay joined when they are lifted.
Shape::Corner between(const Shape::Corner& a, const Shape::Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), glm::mix(a.uv, b.uv, t),
            glm::mix(a.colour, b.colour, t), glm::mix(a.litAs, b.litAs, t)};
}

/// The part of the face within the edges, if any. What falls outside is added to `offcuts`.
std::optional<Shape::Face> clip(Shape::Face face, View view, const std::vector<Edge>& edges,
                                std::vector<Shape::Face>& offcuts) {
    for (const Edge& edge : edges) {
        const auto distance = [&](const Shape::Corner& corner) {
            return edge.distance(project(view, corner.position));
        };
        if (std::ranges::all_of(face, [&](const auto& corner) { return distance(corner) < kOnEdge; })) return {};
        if (std::ranges::all_of(face, [&](const auto& corner) { return distance(corner) > -kOnEdge; })) continue;
        Shape::Face inside, outside;
        for (size_t i = 0; i < face.size(); ++i) {
            const Shape::Corner& next = face[(i + 1) % face.size()];
            const float from = distance(face[i]);
            const float to = distance(next);
            // A corner on the edge belongs to both halves.
            if (from > -kOnEdge) inside.push_back(face[i]);
            if (from < kOnEdge) outside.push_back(face[i]);
            // The ends must lie clear of the edge on opposite sides, so the divisor is not near
            // zero. Distances of 0.3 and -0.1 give a t of 0.75. The one new corner goes into both
            // halves, so they meet without a gap.
            if (std::min(from, to) <= -kOnEdge && std::max(from, to) >= kOnEdge) {
                inside.push_back(between(face[i], next, from / (from - to)));
                outside.push_back(inside.back());
            }
        }
        offcuts.push_back(std::move(outside));
        face = std::move(inside);
    }
    return face;
}

} // namespace

Outline rectangle(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Outline circle(Vec2 centre, float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = kDegToRad * (360.0f * float(i) / float(sides));
        outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

Outline rounded(const Outline& outline, float radius, int steps) {
    if (steps < 1) return outline;
    Outline result;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 other) {
            // Stopping at half the edge keeps neighbouring curves from overlapping on a short one.
            return glm::mix(corner, other, std::min(0.5f, radius / glm::distance(corner, other)));
        };
        const Vec2 from = towards(outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 to = towards(outline[(i + 1) % outline.size()]);
        // Each corner becomes steps + 1 points on a quadratic curve that it pulls towards itself:
        // from (1, 0) to (0, 1) round (0, 0), the middle point is (0.25, 0.25).
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            result.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return result;
}

Outline mirrored(Outline outline) {
    for (Vec2& point : outline) point.x *= -1;
    return outline;
}

Shape Shape::cutOut(View view, const Outline& outline) {
    const std::vector<Edge> edges = edgesOf(outline);
    Shape piece;
    std::vector<Face> kept;
    for (Face& face : faces) {
        std::vector<Face> offcuts;
        // clip works on a copy and may have split off some offcuts before it finds nothing inside.
        // They are then dropped and the face is kept unsplit.
        std::optional<Face> inside = facesView(face, view) ? clip(face, view, edges, offcuts) : std::nullopt;
        if (inside) {
            piece.faces.push_back(std::move(*inside));
            std::ranges::move(offcuts, std::back_inserter(kept));
        } else {
            kept.push_back(std::move(face));
        }
    }
    faces = std::move(kept);
    return piece;
}

Shape Shape::decal(View view, const Outline& outline, float lift) const {
    const Extent extent = extentOf(outline);
    // Seen from outside, z on the left side and x at the front run to the left, so a point a
    // quarter of the way along gets a u of 0.75.
    const bool runsLeftwards = view == View::Left || view == View::Front;
    return Shape(*this).cutOut(view, outline).changed([&](Corner& corner) {
        corner.uv = (project(view, corner.position) - extent.low) / (extent.high - extent.low);
        if (runsLeftwards) corner.uv.x = 1 - corner.uv.x;
        corner.position += corner.normal * lift;
        // White again, so that the tint of the surface below is not carried over.
        corner.colour = Vec4(1);
    });
}

Shape Shape::rim(View view, const Outline& outline, float depth) const {
    const std::vector<Edge> edges = edgesOf(outline);
    Shape walls;
    for (const Face& face : faces) {
        for (size_t i = 0; i < face.size(); ++i) {
            const Corner& a = face[i];
            const Corner& b = face[(i + 1) % face.size()];
            // Meant for the piece that cutOut returned for the same outline: a side borders the
            // hole when both its ends lie on one outline edge. The tolerance is three times that
            // of clip, so the corners made there are found again.
            const auto holdsBoth = [&](const Edge& edge) {
                return edge.distance(project(view, a.position)) < 3 * kOnEdge &&
                       edge.distance(project(view, b.position)) < 3 * kOnEdge;
            };
            if (std::ranges::none_of(edges, holdsBoth)) continue;
            Vec3 normal = normalized(glm::cross(b.position - a.position, a.normal));
            // Turned towards the middle of the piece, so that the walls face into the hole.
            if (glm::dot(normal, centreOf(face) - a.position) < 0) normal = -normal;
            walls.faces.push_back({{a.position, normal},
                                   {b.position, normal},
                                   {b.position - b.normal * depth, normal},
                                   {a.position - a.normal * depth, normal}});
        }
    }
    return walls;
}

} // namespace vantor::coachwork
