#pragma once

#include "platform/physics/collision/ColliderShape.h"

#include <optional>

namespace vantor {

struct ShapeHit {
    float distance = 0;
    Vec3 normal;
};

/// The ray's direction has length 1. A ray that starts inside a box or capsule misses it; triangles have two sides.
std::optional<ShapeHit> castRay(const ColliderShape& shape, const Ray& ray, float maxDistance);

} // namespace vantor
