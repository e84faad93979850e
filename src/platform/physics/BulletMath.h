#pragma once

#include "platform/physics/RigidPose.h"

#include <LinearMath/btTransform.h>

/// Bullet's arithmetic is the same in either handedness, so these only change the types.
namespace vantor {

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform toBullet(const RigidPose& pose) {
    const Quat q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(pose.position));
}
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline RigidPose fromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {fromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

} // namespace vantor
