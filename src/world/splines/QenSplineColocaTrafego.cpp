/*
 * Rebuilds a row of child objects, one for each curve of the spline, when toUpdate is set. The
 * spline's listener only sets that flag, so several changes between two frames cost one rebuild,
 * done in onFrame. CreateMeshes destroys the old copies first, and addCopy fills the list anew.
 */
#include "world/splines/QenSplineColocaTrafego.h"

#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/spline/MeshBender.h"
#include "world/weather/WetSurfaces.h"

namespace vantor {

void QenSplineColocaTrafego::onEnable() {
    spline = object().get<Spline>();
    if (spline) spline->listen(*this, [this] { toUpdate = true; });
}

void QenSplineColocaTrafego::onDisable() {
    if (spline) spline->stopListening(*this);
}

void QenSplineColocaTrafego::onFrame() {
    if (!toUpdate) return;
    CreateMeshes();
    // Cleared last: if CreateMeshes throws, the flag stays set and a later frame tries again.
    toUpdate = false;
}

void QenSplineColocaTrafego::CreateMeshes() {
    for (const Ref<Object>& copy : meshes) {
        // A copy may already have been destroyed elsewhere.
        if (copy) copy->destroy();
    }
    meshes.clear();
    for (const CubicCurve& curve : spline->curves()) addCopy(curve);
}

void QenSplineColocaTrafego::addCopy(const CubicCurve& curve) {
    Object& copy = object().addChild("Segment " + std::to_string(meshes.size()));
    // Listed before it is bent, so that the next try clears it away if the bending fails.
    meshes.emplace_back(copy);
    addRenderer(copy, {}, material);
    copy.add<MeshCollider>();
    auto& bender = copy.add<MeshBender>();
    bender.source = mesh;
    bender.rotation = fromEuler(rotation);
    bender.curve = curve;
    bender.startScale = bender.endScale = scale;
    bender.rebuild();
    if (ehPraMolhar) copy.add<AplicaShaderChuvaRuaTipo1>();
}

} // namespace vantor
