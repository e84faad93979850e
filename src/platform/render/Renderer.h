#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Object.h"

namespace vantor {

class Camera;

/// Draws one mesh with one material. Switch it with setEnabled: a disabled one costs nothing.
class Renderer : public Component {
public:
    bool castShadows = true;
    /// Drawn only while the camera's distance to its bounds lies in this range: levels of detail, small props. Culling
    /// reads it along with the bounds, so set it when the renderer is made, and change it later with
    /// setDistanceRange.
    float minDistance = 0;
    float maxDistance = 1e9f;
    /// Sends onBecameVisible and onBecameInvisible to the object. Set it before the renderer is enabled.
    bool reportsVisibility = false;
    /// Called for each camera that is about to draw it, only in frames that are drawn. It may render another camera.
    std::function<void(Camera&)> beforeDraw;

    Renderer();
    void setDistanceRange(float from, float to);
    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(MeshPtr mesh);

    const MaterialPtr& sharedMaterial() const { return material_; }
    void setMaterial(MaterialPtr material);
    /// This renderer's own material: a copy of the shared one, made on first access.
    Material& material();
    const MaterialPtr& ownMaterial();

    Bounds worldBounds() const;
    /// Whether any camera that is switched on has it in view.
    bool isVisible() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderScene;
    virtual Bounds localBounds() const;
    void onTransformChanged() override;
    void onLayerChanged() override;

    MeshPtr mesh_;
    MaterialPtr material_;
    bool ownsMaterial_ = false;
    bool wasVisible_ = false;
    bool reporting_ = false;
    int slot_ = -1;
};

/// A renderer whose vertices follow bones.
class SkinnedRenderer : public Renderer {
public:
    static constexpr int kMaxBones = 24;
    /// For each bone, from the mesh's rest pose to the posed object space. Filling it in `beforeDraw` spares
    /// the work for figures that nobody sees.
    std::vector<Mat4> bones;

private:
    Bounds localBounds() const override;
};

Renderer& addRenderer(Object& object, MeshPtr mesh, MaterialPtr material);
/// A new child that draws the mesh.
Renderer& addModel(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material);

} // namespace vantor
