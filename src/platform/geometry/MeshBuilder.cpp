/*
 * Collects vertices and triangles for one mesh out of simple shapes. Shapes are described in local
 * coordinates and end in two primitives: one puts a vertex through the current transform and
 * colour, the other adds a triangle and corrects its winding under a mirroring transform. Round
 * shapes build a grid of vertices and stitch its rows together, and flat ones go through quads or
 * ear clipping. Front faces are clockwise when seen from outside. Finishing hands the mesh over
 * and leaves the builder empty.
 */
#include "platform/geometry/MeshBuilder.h"

#include <numeric>

namespace vantor {
namespace {

// Twice the signed area of the triangle, negative when clockwise: (0,0), (0,1), (1,0) gives -1.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Sums the cross products of a fan, which are as long as twice the triangles' areas. In an outline
// with a dent, triangles that face backwards are thus outweighed.
Vec3 outlineNormal(std::span<const Vec3> outline) {
    Vec3 sum;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        sum += cross(outline[i] - outline[0], outline[i + 1] - outline[0]);
    return normalized(sum);
}

/// Ear clipping of a clockwise outline: three indices a triangle.
std::vector<std::uint32_t> triangulate(const std::vector<Vec2>& points) {
    // The corners not yet clipped, as indices into `points`. Clipping one at a time down to two
    // gives n - 2 triangles for n points.
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3;) {
        const std::size_t count = left.size();
        at %= count;
        const std::uint32_t a = left[(at + count - 1) % count], b = left[at], c = left[(at + 1) % count];
        const auto blocks = [&](std::uint32_t other) {
            const Vec2 p = points[other];
            // Points at the same place as a corner do not block, so an outline may touch itself.
            // Other points on the triangle's edge do.
            return p != points[a] && p != points[b] && p != points[c] && turn(points[a], points[b], p) <= 0 &&
                   turn(points[b], points[c], p) <= 0 && turn(points[c], points[a], p) <= 0;
        };
        // A straight or inward corner is no ear.
        const bool isEar = turn(points[a], points[b], points[c]) < 0 && std::ranges::none_of(left, blocks);
        // An outline that crosses itself has no ear left; clipping anyway ends the loop.
        if (!isEar && ++misses <= count) {
            ++at;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        // `at` now stands on the following corner; the modulo above brings it back when the last
        // one was removed.
        left.erase(left.begin() + std::ptrdiff_t(at));
        misses = 0;
    }
    return triangles;
}

} // namespace

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    // The columns of the transform are the images of the three axes. A scale of (2, 1, 1) turns
    // the normal (1, 1, 0) into (1, 2, 0) before it is normalized, which keeps it square to the
    // stretched surface. The sign undoes the flip that the cofactors take on under mirroring.
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    // The cofactors carry a normal through an uneven scale.
    const Vec3 turned =
        (cross(y, z) * normal.x + cross(z, x) * normal.y + cross(x, y) * normal.z) * sign(dot(x, cross(y, z)));
    mesh_.vertices.push_back({transformPoint(transform, position), normalized(turned), uv, Color32::from(color)});
    return vertexCount() - 1;
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirroring transform reverses the winding, and the swap restores it.
    if (determinant(glm::mat3(transform)) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 outline[] = {a, b, c};
    polygon(outline);
}

void MeshBuilder::quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    // The cross product of the diagonals gives a middle normal for a bent quad, and still works
    // when two neighbouring corners coincide.
    const Vec3 normal = normalized(cross(topRight - bottomLeft, bottomRight - topLeft));
    // Lengths are taken before the transform. With 0.5 metres a repeat, a quad 3 wide and 2 high
    // has (6, 4) at its top right.
    const Vec2 metres{distance(bottomLeft, bottomRight), distance(bottomLeft, topLeft)};
    const auto corner = [&](Vec3 position, Vec2 share) {
        return vertex(position, normal, metresPerRepeat > 0 ? share * metres / metresPerRepeat : areaUv(share));
    };
    // The four corners must be added in this order, since the triangles below count on from the
    // first index.
    const std::uint32_t first = corner(bottomLeft, {0, 0});
    corner(topLeft, {0, 1});
    corner(topRight, {1, 1});
    corner(bottomRight, {1, 0});
    triangle(first, first + 1, first + 2);
    triangle(first, first + 2, first + 3);
}

void MeshBuilder::polygon(std::span<const Vec3> outline) {
    if (outline.size() < 3) return;
    const Vec3 normal = outlineNormal(outline);
    // Looks against the normal, so that dropping z leaves the outline in 2D as seen from its
    // front. It is clockwise there, as triangulate needs.
    const Quat facing = lookRotation(-normal);
    std::vector<Vec2> flat;
    for (Vec3 point : outline) flat.emplace_back(conjugate(facing) * point);
    Rect extent{flat[0], flat[0]};
    for (Vec2 point : flat) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};

    const std::uint32_t first = vertexCount();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The lower bound avoids a division by zero for an outline without width or height in the
        // plane.
        const Vec2 share = (flat[i] - extent.min) / glm::max(extent.size(), Vec2(1e-6f));
        // Repeating textures use the position in the plane, not the place within the outline, so
        // polygons in one plane continue each other's pattern.
        vertex(outline[i], normal, metresPerRepeat > 0 ? flat[i] / metresPerRepeat : areaUv(share));
    }
    const auto corners = triangulate(flat);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        triangle(first + corners[i], first + corners[i + 1], first + corners[i + 2]);
}

void MeshBuilder::disc(Vec3 center, Vec3 normal, float radius, int sides) {
    const Quat facing = lookRotation(-normal);
    const std::uint32_t first = vertexCount();
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * float(i) / float(sides);
        // Starts at the top and runs clockwise as seen from the normal's side. The fan starts from
        // the first rim vertex, so there is no vertex in the centre.
        const Vec2 rim{std::sin(angle), std::cos(angle)};
        vertex(center + facing * Vec3(rim * radius, 0), normal, areaUv(rim * 0.5f + 0.5f));
        if (i >= 2) triangle(first, first + i - 1, first + i);
    }
}

void MeshBuilder::box(Vec3 center, Vec3 size, Quat rotation) {
    for (Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // The top and bottom need another up direction, because the cross product of parallel
        // vectors is zero.
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        const Vec3 right = cross(normal, up);
        const auto corner = [&](float x, float y) {
            return center + rotation * ((normal + right * x + up * y) * size * 0.5f);
        };
        // The faces share no vertices, which keeps the edges sharp in the shading.
        quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
}

// Joins six inset faces by flat strips along the edges and a triangle at each corner. The vertices
// carry the normals of the faces, so shading blends across the strips and makes them look round.
void MeshBuilder::roundedBox(Vec3 center, Vec3 size, float radius, Quat rotation) {
    const Vec3 half = abs(size) * 0.5f;
    // A larger radius would push the inset faces past each other.
    radius = std::min({radius, half.x, half.y, half.z});
    // Three vertices at each corner, one on each face that meets there.
    const std::uint32_t first = vertexCount();
    Vec3 points[24];
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number choose the sides in x, y and z: corner 5 is (1, -1,
        // 1).
        const Vec3 side{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = side[axis];
            // On the face of `axis`, and set in by the radius along the other two. With half sizes
            // of 1 and a radius of 0.25, corner 7 on the x face is (1, 0.75, 0.75).
            const Vec3 point = points[corner * 3 + axis] = side * (half - radius) + normal * radius;
            const Vec3 up = axis == 1 ? kForward : kUp;
            const Vec2 share = Vec2(dot(side, cross(normal, up)), dot(side, up)) * 0.5f + 0.5f;
            vertex(center + rotation * point, rotation * normal, areaUv(share));
        }
    }
    // Compares the triangle's normal with its direction from the centre and swaps when they
    // disagree, so the callers below may name corners in either winding. `points` are relative to
    // the centre and not yet rotated.
    const auto outwards = [&](int a, int b, int c) {
        if (dot(cross(points[b] - points[a], points[c] - points[a]), points[a] + points[b] + points[c]) < 0)
            std::swap(b, c);
        triangle(first + a, first + b, first + c);
    };
    const auto patch = [&](int a, int b, int c, int d) {
        outwards(a, b, c);
        outwards(a, c, d);
    };
    for (int corner = 0; corner < 8; ++corner) {
        outwards(corner * 3, corner * 3 + 1, corner * 3 + 2);
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto at = [&](int steps, int face) { return (corner | steps) * 3 + face; };
            // The strip along the edge parallel to `axis`, between faces u and v. Starting only
            // from the corner with the bit clear visits each of the 12 edges once.
            if (!(corner & 1 << axis)) patch(at(0, u), at(1 << axis, u), at(1 << axis, v), at(0, v));
            // The flat face across `axis`, started from its one corner where both other bits are
            // clear, which gives six faces in all.
            if (!(corner & (1 << u | 1 << v)))
                patch(at(0, axis), at(1 << u, axis), at(1 << u | 1 << v, axis), at(1 << v, axis));
        }
    }
}

void MeshBuilder::cylinder(Vec3 from, Vec3 to, float radiusFrom, float radiusTo, int sides, bool caps) {
    const float height = distance(from, to);
    const Mat4 outer = transform;
    // The shape is built along y from the origin, and the borrowed transform places it between the
    // ends. It must be put back afterwards, or later shapes would land in this frame.
    transform = outer * composeMatrix(from, fromToRotation(kUp, to - from));
    const Vec2 profile[] = {{radiusFrom, 0}, {radiusTo, height}};
    lathe(profile, sides);
    // By reference, because the address tells the lower end, whose cap faces down, from the upper.
    // An end of radius zero is a tip and gets no cap.
    for (const Vec2& end : profile) {
        if (!caps || end.x <= 0) continue;
        disc({0, end.y, 0}, &end == profile ? -kUp : kUp, end.x, sides);
    }
    transform = outer;
}

void MeshBuilder::ellipsoid(Vec3 center, Vec3 radii, int sides, int bands) {
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * float(band) / float(bands);
        // The radius is set to exactly 0 at the poles, where a rounded sine of pi would not be.
        // The vertices there then coincide, and stitch can drop the flat triangles.
        profile.emplace_back(band % bands == 0 ? 0 : std::sin(angle), -std::cos(angle));
    }
    const Mat4 outer = transform;
    // A unit sphere is stretched by the radii; vertex corrects the normals for the uneven scale.
    transform = outer * composeMatrix(center, {}, radii);
    lathe(profile, sides);
    transform = outer;
}

void MeshBuilder::tube(std::span<const Vec3> path, float radius, int sides) {
    std::vector<Ring> rings;
    Quat frame;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 arriving = normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        const Vec3 leaving = normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // The frame is carried on from ring to ring and turned just enough to follow the path.
        // Working it out anew at each point could make neighbouring rings twist against each
        // other.
        frame = fromToRotation(frame * kUp, arriving + leaving) * frame;
        Ring& ring = rings.emplace_back();
        // The negative angle sets the points in the column order that stitch needs for faces
        // looking outwards. The ends of the tube stay open.
        for (int side = 0; side < sides; ++side)
            ring.push_back(path[i] + frame * angleAxis(-360.0f * float(side) / float(sides), kUp) * kForward * radius);
    }
    loft(rings, true);
}

// Turns a profile of (radius, height) points around the y axis. It needs at least two points, and
// must run upwards for a wall that faces outwards.
void MeshBuilder::lathe(std::span<const Vec2> profile, int sides) {
    const std::uint32_t first = vertexCount();
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const Vec2 point = profile[row];
        // The directions before and after the point are added, so the normals blend across a bend
        // in the profile.
        const Vec2 along = normalized(point - profile[row == 0 ? 0 : row - 1]) +
                           normalized(profile[std::min(row + 1, profile.size() - 1)] - point);
        // The last column repeats the first position with a u share of 1 instead of 0, so the
        // texture closes without running backwards.
        for (int side = 0; side <= sides; ++side) {
            const Vec2 share{float(side) / float(sides), float(row) / float(profile.size() - 1)};
            const Vec3 outwards{-std::sin(2 * kPi * share.x), 0, std::cos(2 * kPi * share.x)};
            // The profile's direction turned by a right angle: a vertical wall, along (0, 1), gets
            // the plain outward normal, and a wall that narrows upwards leans up.
            vertex(outwards * point.x + kUp * point.y, outwards * along.y - kUp * along.x, areaUv(share));
        }
    }
    stitch(first, sides + 1, int(profile.size()));
}

void MeshBuilder::extrude(std::span<const Vec2> outline, float fromZ, float toZ, bool caps) {
    if (fromZ > toZ) std::swap(fromZ, toZ);
    Ring near;
    for (Vec2 point : outline) near.emplace_back(point, fromZ);
    // The outline may come in either winding. From here on the near end faces -z, which the order
    // of the sides and the caps relies on.
    if (outlineNormal(near).z > 0) std::ranges::reverse(near);
    Ring far = near;
    for (Vec3& point : far) point.z = toZ;

    for (std::size_t i = 0; i < near.size(); ++i) {
        const std::size_t next = (i + 1) % near.size();
        quad(near[next], near[i], far[i], far[next]);
    }
    if (!caps) return;
    polygon(near);
    // The far cap looks the other way, so its corners run in reverse.
    std::ranges::reverse(far);
    polygon(far);
}

// Spans a surface over rows of points. The rings must have as many points as the first one, and
// run from bottom to top with columns from left to right as seen from the front.
void MeshBuilder::loft(std::span<const Ring> rings, bool closed) {
    if (rings.size() < 2) return;
    const int size = int(rings[0].size());
    const int rows = int(rings.size());
    // A closed ring repeats its first point as an extra column, to end the texture at 1.
    const int columns = closed ? size + 1 : size;
    const auto at = [&](int row, int column) {
        // Past the ends, rows repeat the outermost ring. Columns wrap around in a closed ring and
        // stop at the edge in an open one, so tangents at a border use the one side there is.
        return rings[std::clamp(row, 0, rows - 1)][closed ? (column + size) % size : std::clamp(column, 0, size - 1)];
    };
    const auto tangent = [](Vec3 before, Vec3 point, Vec3 after) {
        return normalized(point - before) + normalized(after - point);
    };

    const std::uint32_t first = vertexCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec3 point = at(row, column);
            const Vec3 up = tangent(at(row - 1, column), point, at(row + 1, column));
            Vec3 right = tangent(at(row, column - 1), point, at(row, column + 1));
            // A ring shrunk to a point borrows its neighbour's direction.
            const int neighbour = row == 0 ? 1 : row - 1;
            if (right == Vec3(0)) right = at(neighbour, column + 1) - at(neighbour, column - 1);
            vertex(point, cross(up, right), areaUv({float(column) / float(columns - 1), float(row) / float(rows - 1)}));
        }
    }
    stitch(first, columns, rows);
}

// Joins a grid of vertices stored row by row from `first`, two triangles to a cell.
void MeshBuilder::stitch(std::uint32_t first, int columns, int rows) {
    const auto addUnlessFlat = [this](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 pa = mesh_.vertices[a].position, pb = mesh_.vertices[b].position, pc = mesh_.vertices[c].position;
        // Drops triangles with two corners in one place, as at a pole or the tip of a cone. The
        // test is exact, so such vertices must have been built from equal coordinates.
        if (pa != pb && pb != pc && pc != pa) triangle(a, b, c);
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const std::uint32_t low = first + row * columns + column;
            const std::uint32_t high = low + columns;
            addUnlessFlat(low, high, high + 1);
            addUnlessFlat(low, high + 1, low + 1);
        }
    }
}

void MeshBuilder::append(const Mesh& mesh) {
    const std::uint32_t first = vertexCount();
    // The vertex first gets the builder's colour; it is then replaced by the mesh's own colour
    // multiplied by the builder's.
    for (const Vertex& source : mesh.vertices)
        mesh_.vertices[vertex(source.position, source.normal, source.uv)].color =
            Color32::from(source.color.toColor() * color);
    // Indices are shifted past the vertices already present, and an incomplete triple at the end
    // is ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        triangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
}

// Changes the vertices from `first` to the newest. They are already transformed, so `change` sees
// positions as they will be in the finished mesh.
void MeshBuilder::edit(std::uint32_t first, const std::function<void(Vertex&)>& change) {
    for (std::uint32_t i = first; i < vertexCount(); ++i) change(mesh_.vertices[i]);
}

MeshPtr MeshBuilder::finish() {
    auto finished = std::make_shared<Mesh>(std::move(mesh_));
    // A moved-from mesh has no guaranteed content, so it is reset for the next one. The transform
    // and colour settings stay as they are.
    mesh_ = {};
    finished->vertices.shrink_to_fit();
    finished->indices.shrink_to_fit();
    finished->bounds(); // Worked out here, which may be the worker thread.
    return finished;
}

} // namespace vantor
