#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace vantor {

class Camera;

/// Draws the scene mirrored in its object's plane, for the water material to show.
class WaterReflection : public Component {
public:
    enum class eReflectionsRenderMode { OnlyOnce, RealTime };

    eReflectionsRenderMode RenderMode = eReflectionsRenderMode::RealTime;
    MaterialPtr Material;
    LayerMask reflectionMask = kAllLayers;
    bool reflectSkybox = false;
    Color clearColor = Color::grey();
    float clipPlaneOffset = 0.07f;
    bool edgeBlend = true;
    bool mReflectionsDirty = true;

    /// Called for each camera that is about to draw the water.
    void renderFor(Camera& viewer);

private:
    void onCreate() override;
    void onFrame() override;
    void findOrMakeCamera();

    Ref<Camera> mReflectionCamera;
};

} // namespace vantor
