#pragma once

#include "platform/physics/collision/ColliderShape.h"

namespace vantor {

/// A mesh counts as its surface, not its inside; of two meshes, `a` counts as its bounding box.
bool overlap(const ColliderShape& a, const ColliderShape& b);

/// Where a shape reaches into a capsule.
struct Intrusion {
    Vec3 point;  ///< On the shape.
    Vec3 normal; ///< The way out for the capsule; zero when the shape reaches its very axis.
    float depth = 0;
};
/// One for each triangle of a mesh, otherwise one at most.
std::vector<Intrusion> intrusions(const ColliderShape& capsule, const ColliderShape& other);

} // namespace vantor
