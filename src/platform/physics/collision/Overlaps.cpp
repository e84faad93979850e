/*
 * Decides whether two placed collider shapes touch, and where a shape reaches into a capsule.
 * Whatever involves a capsule runs through visitIntrusions, which hands probeCapsule a function
 * for the other shape's nearest point and passes each find on to a callback. Boxes and mesh
 * triangles are tested against each other by looking for a separating axis instead. Both ways get
 * their triangles from visitTriangles, which asks the mesh for those near the other shape and
 * moves them into the space the test works in.
 */
#include "platform/physics/collision/Overlaps.h"

#include "platform/physics/collision/CollisionMesh.h"

namespace vantor {
namespace {

constexpr int kAxisBisections = 14;
const Vec3 kAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

Vec3 nearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 along = to - from;
    return lerp(from, to, dot(point - from, along) / std::max(squaredLength(along), 1e-12f));
}

// The point is dropped onto the triangle's plane, then pulled to an edge if it lies outside one.
// With corners (0,0,0), (1,0,0), (0,1,0) and the point (2,2,1), the plane gives (2,2,0), which is
// outside the slanted edge, so the answer is (0.5,0.5,0). The normal is not of unit length, hence
// the division by its square, which a flat triangle would make zero.
Vec3 nearestOnTriangle(const CollisionTriangle& triangle, Vec3 point) {
    const Vec3 normal = cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
    Vec3 nearest = point - normal * (dot(point - triangle[0], normal) / squaredLength(normal));
    float nearestGap = -1;
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = triangle[i];
        const Vec3 to = triangle[(i + 1) % 3];
        if (dot(cross(to - from, point - from), normal) >= 0) continue;
        const Vec3 onEdge = nearestOnSegment(from, to, point);
        const float gap = squaredLength(point - onEdge);
        // Near a corner the point can be outside two edges, and the closer one wins; a gap of -1
        // means no edge has been taken yet.
        if (nearestGap >= 0 && gap >= nearestGap) continue;
        nearest = onEdge;
        nearestGap = gap;
    }
    return nearest;
}

/// Visits the triangles of `mesh` that are near `other`, in the space of `space`.
template <class Visit>
void visitTriangles(const ColliderShape& mesh, const ColliderShape& other, const RigidPose& space, Visit visit) {
    const Bounds scaled = boundsAt(mesh.pose.toLocal(other.pose), other.localBounds());
    const Vec3 low = scaled.min / mesh.meshScale;
    const Vec3 high = scaled.max / mesh.meshScale;
    const RigidPose placed = space.toLocal(mesh.pose);
    const auto relay = [&](CollisionTriangle triangle) {
        for (Vec3& corner : triangle) corner = placed.toWorld(corner * mesh.meshScale);
        visit(triangle);
    };
    // A negative scale swaps the ends: at -2 the range 2 to 4 becomes -1 to -2, so the bounds are
    // put in order again.
    mesh.mesh->visitInside({glm::min(low, high), glm::max(low, high)}, std::cref(relay));
}

/// `nearestTo` gives the point of a convex thing that is nearest to a point; `padding` is the thickness round it.
template <class Nearest, class Report>
void probeCapsule(const ColliderShape& capsule, Nearest nearestTo, float padding, Report& report) {
    // The gap is convex along the axis, so its slope leads to the least.
    const Vec3 reach = capsule.pose.rotation * Vec3(0, capsule.halfLength, 0);
    Vec3 onAxis = capsule.pose.position;
    Vec3 stride = reach * 0.5f;
    // The strides halve from half the reach, so the point cannot leave the axis and ends within
    // about 1/16384 of the half length from the best spot. With a half length of 0 there is
    // nothing to search.
    for (int i = 0; capsule.halfLength > 0 && i < kAxisBisections; ++i, stride *= 0.5f)
        onAxis += stride * sign(dot(nearestTo(onAxis) - onAxis, reach));
    const Vec3 nearest = nearestTo(onAxis);
    // With radius 0.5, padding 0.25 and distance 0.6 the depth is 0.15. A depth of exactly 0 is
    // still reported.
    const float depth = capsule.radius + padding - distance(onAxis, nearest);
    if (depth < 0) return;
    const Vec3 normal = normalized(onAxis - nearest);
    report(Intrusion{nearest + normal * padding, normal, depth});
}

template <class Report> void visitIntrusions(const ColliderShape& capsule, const ColliderShape& other, Report report) {
    const RigidPose& pose = other.pose;
    if (other.kind == ColliderShape::Kind::Box) {
        const auto onBox = [&](Vec3 p) {
            return pose.toWorld(glm::clamp(pose.toLocal(p), -other.halfSize, other.halfSize));
        };
        probeCapsule(capsule, onBox, 0, report);
    } else if (other.kind == ColliderShape::Kind::Capsule) {
        const Vec3 reach = pose.rotation * Vec3(0, other.halfLength, 0);
        const auto onAxis = [&](Vec3 p) { return nearestOnSegment(pose.position - reach, pose.position + reach, p); };
        probeCapsule(capsule, onAxis, other.radius, report);
    } else {
        visitTriangles(other, capsule, {}, [&](const CollisionTriangle& triangle) {
            probeCapsule(
                capsule, [&](Vec3 p) { return nearestOnTriangle(triangle, p); }, 0, report);
        });
    }
}

/// Whether some axis parts a box at the origin from a convex thing, given that thing's face normals and edges.
template <class Parts> bool separated(std::initializer_list<Vec3> normals, const Vec3 (&edges)[3], Parts partsAlong) {
    if (std::ranges::any_of(kAxes, partsAlong) || std::ranges::any_of(normals, partsAlong)) return true;
    for (const Vec3& axis : kAxes) {
        for (const Vec3& edge : edges) {
            const Vec3 across = cross(axis, edge);
            // Parallel edges give a product near zero, which is no direction and would leave the
            // verdict to rounding.
            if (squaredLength(across) > 1e-8f && partsAlong(across)) return true;
        }
    }
    return false;
}

bool boxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    const RigidPose other = a.pose.toLocal(b.pose);
    const glm::mat3 turn = mat3_cast(other.rotation);
    return !separated({turn[0], turn[1], turn[2]}, {turn[0], turn[1], turn[2]}, [&](Vec3 axis) {
        // With the vector on the left, the product is the axis in b's own frame. Axes need no unit
        // length, as both sides grow with it. Half sizes 1 and 0.5 part at a distance of 1.6, but
        // not at 1.5.
        return std::abs(dot(other.position, axis)) > dot(abs(axis), a.halfSize) + dot(abs(axis * turn), b.halfSize);
    });
}

bool boxTouchesMesh(const ColliderShape& box, const ColliderShape& mesh) {
    bool touches = false;
    visitTriangles(mesh, box, box.pose, [&](const CollisionTriangle& t) {
        const Vec3 edges[] = {t[1] - t[0], t[2] - t[1], t[0] - t[2]};
        // The visitor cannot stop the walk, so after the first touch the remaining triangles skip
        // the test.
        touches = touches || !separated({cross(edges[0], edges[1])}, edges, [&](Vec3 axis) {
                      const auto [low, high] = std::minmax({dot(t[0], axis), dot(t[1], axis), dot(t[2], axis)});
                      const float reach = dot(abs(axis), box.halfSize);
                      return low > reach || high < -reach;
                  });
    });
    return touches;
}

} // namespace

bool overlap(const ColliderShape& a, const ColliderShape& b) {
    using Kind = ColliderShape::Kind;
    if (a.kind == Kind::Capsule) {
        bool touches = false;
        visitIntrusions(a, b, [&](const Intrusion&) { touches = true; });
        return touches;
    }
    // The swapped call ends in the branch above, so this recurses only once.
    if (b.kind == Kind::Capsule) return overlap(b, a);
    if (a.kind == Kind::Box) return b.kind == Kind::Box ? boxesOverlap(a, b) : boxTouchesMesh(a, b);
    return b.kind == Kind::Box ? boxTouchesMesh(b, a) : boxTouchesMesh(a.boundingBox(), b);
}

std::vector<Intrusion> intrusions(const ColliderShape& capsule, const ColliderShape& other) {
    std::vector<Intrusion> found;
    visitIntrusions(capsule, other, [&](const Intrusion& intrusion) { found.push_back(intrusion); });
    return found;
}

} // namespace vantor
