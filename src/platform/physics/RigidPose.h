/*
 * Converts points and whole poses between world space and a pose's own space; conjugating the
 * rotation inverts it, so toLocal undoes toWorld.
 */
#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// A place and a heading, with no scale.
struct RigidPose {
    Vec3 position;
    Quat rotation;

    static RigidPose of(const Object& object) { return {object.position(), object.rotation()}; }
    Vec3 toWorld(Vec3 local) const { return position + rotation * local; }
    Vec3 toLocal(Vec3 world) const { return conjugate(rotation) * (world - position); }
    RigidPose toWorld(const RigidPose& local) const { return {toWorld(local.position), rotation * local.rotation}; }
    RigidPose toLocal(const RigidPose& world) const {
        return {toLocal(world.position), conjugate(rotation) * world.rotation};
    }
    // Exact in each component: q and -q turn alike but compare unequal.
    bool operator==(const RigidPose&) const = default;
};

} // namespace vantor
