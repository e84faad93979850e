#pragma once

#include "platform/physics/Collider.h"

namespace vantor {

/// A level square of `cells` by `cells` pairs of triangles, centred on `center`.
MeshCollider& addGround(float size = 4000, Vec3 center = {}, int cells = 1);

} // namespace vantor
