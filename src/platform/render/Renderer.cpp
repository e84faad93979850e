/*
 * Keeps what a renderer draws, and tells RenderScene when its culling entry may be out of date.
 * Enabling adds the renderer to that list and disabling removes it; a change of mesh, distance
 * range, transform or layer only marks the entry stale.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderScene.h"

namespace vantor {

Renderer::Renderer() { watchTransform(); }

void Renderer::setDistanceRange(float from, float to) {
    if (minDistance == from && maxDistance == to) return;
    minDistance = from;
    maxDistance = to;
    RenderScene::markStale(*this);
}

void Renderer::setMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    RenderScene::markStale(*this);
}

void Renderer::setMaterial(MaterialPtr material) {
    // Setting the same pointer again leaves ownsMaterial_ as it is, so a private copy is not
    // copied once more.
    if (material == material_) return;
    material_ = std::move(material);
    ownsMaterial_ = false;
}

const MaterialPtr& Renderer::ownMaterial() {
    // Copies only on the first call since setMaterial last changed the pointer; with no material
    // set, the copy starts from a default one.
    if (!std::exchange(ownsMaterial_, true))
        material_ = std::make_shared<Material>(material_ ? *material_ : Material());
    return material_;
}

Material& Renderer::material() { return *ownMaterial(); }

Bounds Renderer::localBounds() const { return mesh_ ? mesh_->bounds() : Bounds(); }

Bounds Renderer::worldBounds() const { return localBounds().transformed(object().worldMatrix()); }

void Renderer::onEnable() { RenderScene::add(*this); }

void Renderer::onDisable() { RenderScene::remove(*this); }

void Renderer::onTransformChanged() { RenderScene::markStale(*this); }

void Renderer::onLayerChanged() { RenderScene::markStale(*this); }

Bounds SkinnedRenderer::localBounds() const {
    // Room for any pose, so that the bones need not be known to cull it.
    const Bounds rest = mesh() ? mesh()->bounds() : Bounds();
    // A quarter of the rest diagonal on every side: a mesh of 2 by 1 by 2 has a diagonal of 3 and
    // grows by 0.75 each way.
    const Vec3 margin(length(rest.size()) * 0.25f);
    return {rest.min - margin, rest.max + margin};
}

Renderer& addRenderer(Object& object, MeshPtr mesh, MaterialPtr material) {
    return object.add<Renderer>([&](Renderer& renderer) {
        renderer.setMesh(std::move(mesh));
        renderer.setMaterial(std::move(material));
    });
}

Renderer& addModel(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    return addRenderer(parent.addChild(std::move(name)), std::move(mesh), std::move(material));
}

} // namespace vantor
