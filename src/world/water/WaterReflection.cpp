/*
 * Renders the mirrored scene into a texture just before the main camera draws the water. The hook
 * set in onCreate calls renderFor, which makes the mirror camera at first use, and onFrame hands
 * that camera's target to the material.
 */
#include "world/water/WaterReflection.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Find.h"

namespace vantor {

void WaterReflection::onCreate() {
    const Ref<Renderer> surface = object().get<Renderer>();
    if (!surface) return;
    // The material has one reflection for all its viewers, so mirrors and probes must not redraw it.
    surface->beforeDraw = [self = Ref<WaterReflection>(this)](Camera& viewer) {
        // The hook can outlive this component, so it holds a Ref and tests it before use.
        if (self && self->running() && &viewer == Camera::main().get()) self->renderFor(viewer);
    };
}

void WaterReflection::onFrame() {
    if (!Material) return;
    Material->water.edgeBlend = edgeBlend;
    if (mReflectionCamera) Material->water.reflection = mReflectionCamera->target;
}

void WaterReflection::findOrMakeCamera() {
    const std::string name = object().name() + "ReflectionCamera";
    Ref<Object> holder = findObject(name);
    if (!holder) holder = Object::create(name);
    mReflectionCamera = holder->get<Camera>();
    if (!mReflectionCamera) mReflectionCamera = holder->add<Camera>();
    mReflectionCamera->setEnabled(false);
    // Half the scaled screen on each axis: 1920 by 1080 at a scale of 1 gives 960 by 540. The
    // floor of 1 keeps a tiny window from asking for an empty texture.
    const glm::ivec2 size = glm::max(glm::ivec2(Graphics::screenSize() * Graphics::renderScale()) / 2, 1);
    if (!mReflectionCamera->target) mReflectionCamera->target = Texture::renderTarget(size.x, size.y);
}

void WaterReflection::renderFor(Camera& viewer) {
    if (!mReflectionCamera) findOrMakeCamera();
    // In OnlyOnce the flag stays cleared after the first drawing, until something sets
    // mReflectionsDirty again.
    if (RenderMode == eReflectionsRenderMode::RealTime) mReflectionsDirty = true;
    if (!mReflectionsDirty || (Material && Material->shader != Shader::Water)) return;

    Camera& mirror = *mReflectionCamera;
    // The water's own layer is left out, or the surface would appear in its own reflection.
    mirror.cullingMask = reflectionMask & ~layerBit(kWaterLayer);
    mirror.background = reflectSkybox ? Camera::Background::Sky : Camera::Background::Color;
    mirror.backgroundColor = clearColor;
    mirror.fieldOfView = viewer.fieldOfView;
    mirror.nearClip = viewer.nearClip;
    mirror.farClip = viewer.farClip;
    mirror.object().setPose(viewer.object().position(), viewer.object().rotation());
    const Vec3 normal = object().up();
    // The plane is stored as a normal and a distance term. A level surface at height 10 with an
    // offset of 0.07 gives -10.07, a plane slightly above the water.
    mirror.reflectionPlane = Vec4(normal, -dot(normal, object().position()) - clipPlaneOffset);
    mirror.render();
    mReflectionsDirty = false;
}

} // namespace vantor
