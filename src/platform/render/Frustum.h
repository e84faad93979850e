/*
 * Takes a view's clip planes out of its matrix and tests boxes against them.
 */
#pragma once

#include "platform/math/Math.h"

#include <array>

namespace vantor {

/// The six planes of a view, facing inwards.
class Frustum {
public:
    // A point is inside where -w <= x <= w, so row w plus row x and row w minus row x are both
    // planes facing inwards. They keep their raw length, which is enough for a test of signs.
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    // For each plane this measures the box's corner that lies farthest inwards; if even that one
    // is behind, the whole box is. A box near an edge of the view may pass although it is outside.
    bool touches(const Bounds& box) const {
        const Vec3 center = box.center();
        const Vec3 half = box.size() * 0.5f;
        for (const Vec4& plane : planes_)
            if (dot(Vec3(plane), center) + plane.w + dot(abs(Vec3(plane)), half) < 0) return false;
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

// Zero for a point inside the box, as clamping leaves it where it is.
inline float distanceTo(const Bounds& box, Vec3 point) { return distance(point, glm::clamp(point, box.min, box.max)); }

} // namespace vantor
