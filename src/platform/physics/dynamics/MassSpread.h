#pragma once

#include "platform/physics/collision/ColliderProxy.h"

namespace vantor {

/// How a body's mass lies, in its own axes, if its solid colliders are evenly filled.
struct MassSpread {
    Vec3 center;
    Vec3 inertiaPerKg{1}; ///< m2, about that centre.
};

/// The solid colliders that make up a body. The collider index must be fresh.
std::vector<ColliderProxy*> solidsOf(const RigidBody& body);
MassSpread massSpreadOf(const RigidBody& body, const std::vector<ColliderProxy*>& solids);

} // namespace vantor
