/*
 * Gathers the enabled plain renderers under the object into one mesh builder per shared material,
 * switches them off and adds one model for each builder.
 */
#include "world/splines/QenStaticBatching.h"

#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

#include <algorithm>

namespace vantor {

void QenStaticBatching::BatchaJa() {
    struct Batch {
        MaterialPtr material;
        MeshBuilder mesh;
    };
    std::vector<Batch> batches;
    // Vertices go from a renderer's space to the world and from there into this object's space, in
    // which the merged mesh is built.
    const Mat4 toLocal = inverse(object().worldMatrix());
    for (const Ref<Renderer>& renderer : object().getAllInChildren<Renderer>()) {
        // An exact type match, so that renderers of derived classes are left alone.
        const bool rigid = typeid(*renderer.get()) == typeid(Renderer);
        if (!rigid || !renderer->enabled() || !renderer->mesh()) continue;
        auto batch = std::ranges::find(batches, renderer->sharedMaterial(), &Batch::material);
        if (batch == batches.end()) batch = batches.insert(batch, {renderer->sharedMaterial(), {}});
        batch->mesh.transform = toLocal * renderer->object().worldMatrix();
        batch->mesh.append(*renderer->mesh());
        renderer->setEnabled(false);
    }
    for (Batch& batch : batches) addModel(object(), "Batch", batch.mesh.finish(), batch.material);
}

} // namespace vantor
