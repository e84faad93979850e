/*
 * Builds shapes in three ways: a plate is one flat face, a loft is a grid of quads with smooth
 * normals, and boxes and tubes come from MeshBuilder and are converted to a Shape. A lathe turns
 * its profile into closed rings and hands them to the loft, which decides which side shows. A
 * block is a cushion without bevel, moved into place. Bending works on a path of points alone and
 * makes no faces. No state is kept between calls.
 */
#include "content/buses/model/Solids.h"

#include <algorithm>

#include "platform/geometry/MeshBuilder.h"

namespace vantor::coachwork::solids {

namespace {

using Rows = std::vector<std::vector<Vec3>>;

/// A row or a column that ends where it starts is smooth across that seam.
Vec3 tangent(const auto& pointAt, size_t index, size_t count) {
    // A closed line repeats its first point at the end, so the neighbours across the seam are
    // count - 2 and 1. In a ring of 7 points, index 0 and index 6 both use points 5 and 1 and so
    // get the same tangent.
    const bool closed = count > 2 && glm::distance(pointAt(0), pointAt(count - 1)) < 1e-5f;
    const size_t before = index > 0 ? index - 1 : (closed ? count - 2 : 0);
    const size_t after = index + 1 < count ? index + 1 : (closed ? 1 : index);
    // Each step is normalized before adding, so a long neighbouring segment weighs no more than a
    // short one. At an open end one of the two differences is zero and the other gives the
    // direction.
    return normalized(pointAt(index) - pointAt(before)) + normalized(pointAt(after) - pointAt(index));
}

// Each row must have as many points as the first. Two rows and two columns are the least, because
// the texture coordinates divide by the counts minus one.
Shape skinOver(const Rows& rows) {
    const size_t columns = rows[0].size();
    std::vector<Shape::Corner> grid;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < columns; ++c) {
            const Vec3 along = tangent([&](size_t i) { return rows[r][i]; }, c, columns);
            const Vec3 across = tangent([&](size_t i) { return rows[i][c]; }, r, rows.size());
            const Vec2 uv = Vec2(c, r) / Vec2(columns - 1, rows.size() - 1);
            grid.push_back({rows[r][c], normalized(glm::cross(along, across)), uv});
        }
    }
    Shape shape;
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (size_t c = 0; c + 1 < columns; ++c) {
            const size_t first = r * columns + c;
            // The corners run round the quad. With 4 columns, row 1 and column 2 give first = 6
            // and the corners 6, 7, 11, 10.
            shape.faces.push_back({grid[first], grid[first + 1], grid[first + columns + 1], grid[first + columns]});
        }
    }
    return shape;
}

Vec2 onCircle(int step, int sides) {
    // The modulo brings the last step back to angle 0, so the closing point equals the first
    // exactly and tangent() finds the seam.
    const float angle = kDegToRad * (360.0f * float(step % sides) / float(sides));
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

Shape plate(const Outline& outline) {
    Vec2 low{1e9f}, high{-1e9f};
    for (Vec2 point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Shape::Face face;
    for (Vec2 point : outline) face.push_back({Vec3(point, 0), {0, 0, -1}, (point - low) / (high - low)});
    return {{face}};
}

Shape plate(float width, float height) { return plate(rectangle(-width / 2, -height / 2, width / 2, height / 2)); }

Shape loft(const Rows& rows, Vec3 inside) {
    const Shape shape = skinOver(rows);
    // The faces vote on the winding: a negative sum means that they mostly look towards `inside`,
    // and the whole skin is flipped. Single faces are not corrected.
    float outwardness = 0;
    for (const Shape::Face& face : shape.faces) {
        outwardness += glm::dot(Shape::normalOf(face), Shape::centreOf(face) - inside);
    }
    return outwardness < 0 ? shape.flipped() : shape;
}

Shape block(Vec3 oneCorner, Vec3 otherCorner) {
    return cushion(abs(otherCorner - oneCorner), 0).moved((oneCorner + otherCorner) / 2.0f);
}

Shape cushion(Vec3 size, float bevel) {
    MeshBuilder builder;
    if (bevel > 0) {
        builder.roundedBox({}, size, bevel);
    } else {
        builder.box({}, size);
    }
    return Shape::of(builder.mesh());
}

Shape tube(const std::vector<Vec3>& path, float radius, int sides) {
    MeshBuilder builder;
    builder.tube(path, radius, sides);
    return Shape::of(builder.mesh());
}

Shape lathe(const std::vector<Vec2>& profile, int sides) {
    constexpr float kLeastRadius = 1e-3f; // A ring of no size would have no normals.
    Rows rows;
    Vec2 middle{0};
    for (Vec2 point : profile) {
        std::vector<Vec3>& ring = rows.emplace_back();
        // One point more than there are sides closes the ring and lets the texture run on to 1
        // instead of jumping back.
        for (int step = 0; step <= sides; ++step) {
            ring.emplace_back(onCircle(step, sides) * std::max(point.x, kLeastRadius), point.y);
        }
        middle += point / float(profile.size());
    }
    return loft(rows, {0, 0, middle.y});
}

std::vector<Vec3> bent(const std::vector<Vec3>& path, float radius) {
    constexpr int kSteps = 3;
    std::vector<Vec3> result{path.front()};
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        // A bend starts `radius` from the corner but takes at most 0.45 of a segment, so bends at
        // both its ends cannot overlap. A radius of 0.1 on a segment of 0.15 is cut to 0.0675.
        const auto towards = [&](Vec3 other) {
            return glm::mix(path[i], other, std::min(0.45f, radius / glm::distance(path[i], other)));
        };
        // Each inner corner becomes four points on a quadratic curve that has the old corner as
        // its control point. A path of 5 points comes out as 2 + 3 * 4 = 14.
        for (int step = 0; step <= kSteps; ++step) {
            const float t = float(step) / kSteps;
            result.push_back(
                glm::mix(glm::mix(towards(path[i - 1]), path[i], t), glm::mix(path[i], towards(path[i + 1]), t), t));
        }
    }
    result.push_back(path.back());
    return result;
}

} // namespace vantor::coachwork::solids
