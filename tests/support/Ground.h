#pragma once

#include "platform/physics/Collider.h"

namespace vantor {

/// A level square of two triangles, centred on `center`.
MeshCollider& addGround(float size = 4000, Vec3 center = {});

} // namespace vantor
