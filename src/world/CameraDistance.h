#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"

namespace vantor {

/// The point that scenery measures its distance from. The origin while there is no main camera.
inline Vec3 mainCameraPosition() {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->object().position() : Vec3();
}

inline float distanceToCamera(const Object& object) { return distance(object.position(), mainCameraPosition()); }

} // namespace vantor
