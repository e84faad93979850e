/*
 * Keeps the list of enabled cameras and converts between world, view, viewport and screen. View
 * space looks along +z, and the projection and the picking ray share one field of view helper, so
 * drawing and picking agree.
 */
#include "platform/render/Camera.h"

#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"

namespace vantor {
namespace {

std::vector<Camera*> runningCameras;

// Half the picture's height at a distance of 1 m: 90 degrees gives 1, and 60 gives about 0.577.
float halfHeightAtOneMetre(const Camera& camera) { return std::tan(clamp(camera.fieldOfView, 1, 179) * kDegToRad / 2); }

} // namespace

Ref<Camera> Camera::main() {
    // With several tagged cameras, the one enabled earliest wins.
    for (Camera* camera : runningCameras)
        if (camera->object().hasTag(kMainCameraTag)) return camera;
    return {};
}

const std::vector<Camera*>& Camera::allRunning() { return runningCameras; }

void Camera::onEnable() { runningCameras.push_back(this); }

void Camera::onDisable() { std::erase(runningCameras, this); }

float Camera::aspect() const {
    if (aspectOverride > 0) return aspectOverride;
    const Vec2 size = target ? Vec2(target->width(), target->height()) : Graphics::screenSize();
    return size.x / size.y;
}

Mat4 Camera::viewMatrix() const {
    const Quat back = conjugate(object().rotation());
    return composeMatrix(back * -object().position(), back);
}

Mat4 Camera::projectionMatrix() const {
    const float nearest = clamp(nearClip, 0.01f, 1e4f);
    // Keeps the far plane beyond the near one, so the divisions below never meet zero.
    const float furthest = clamp(farClip, nearest + 0.1f, 1e6f);
    const float halfHeight = orthographic ? std::max(orthographicSize, 0.001f) : halfHeightAtOneMetre(*this);
    Mat4 projection(0);
    projection[0][0] = 1 / (halfHeight * aspect());
    projection[1][1] = 1 / halfHeight;
    if (orthographic) {
        projection[2][2] = 2 / (furthest - nearest);
        projection[3][2] = -(furthest + nearest) / (furthest - nearest);
        projection[3][3] = 1;
    } else {
        projection[2][2] = (furthest + nearest) / (furthest - nearest);
        // Makes w the distance ahead, so the near plane lands on z -1 and the far plane on 1.
        projection[2][3] = 1;
        projection[3][2] = -2 * furthest * nearest / (furthest - nearest);
    }
    return projection;
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    const Vec3 seen = object().toLocalDirection(world - object().position());
    const Vec4 clip = projectionMatrix() * Vec4(seen, 1);
    // Behind the camera w is negative and x and y come out mirrored, so check that z is positive
    // before using them.
    return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::worldToScreen(Vec3 world) const { return worldToViewport(world) * Vec3(Graphics::screenSize(), 1); }

Ray Camera::screenPointToRay(Vec2 pixels) const {
    const Vec2 side = (pixels / Graphics::screenSize() * 2.0f - 1.0f) * Vec2(aspect(), 1);
    const Object& eye = object();
    if (orthographic)
        return {eye.position() + eye.toWorldDirection({side * orthographicSize, nearClip}), eye.forward()};
    // Left unnormalized with a forward part of 1, so multiplying by nearClip lands exactly on the
    // near plane.
    const Vec3 ahead = eye.toWorldDirection({side * halfHeightAtOneMetre(*this), 1});
    return {eye.position() + ahead * nearClip, normalized(ahead)};
}

} // namespace vantor
