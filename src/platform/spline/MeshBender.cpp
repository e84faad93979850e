/*
 * Bends a copy of the source mesh: a vertex's z picks a point on the curve, and its x and y are
 * laid out across the heading there. The source stays as it was, so a later rebuild starts from
 * the straight mesh again.
 */
#include "platform/spline/MeshBender.h"

#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

#include <stdexcept>

namespace vantor {

void MeshBender::rebuild() {
    if (!source) throw std::invalid_argument("There is no mesh to bend on " + object().path());
    // Measured after the rotation, as the turned z sets the share: with z from -1 to 3, a vertex
    // at 0 gets 0.25.
    const Bounds extent = source->bounds().transformed(composeMatrix({}, rotation));
    const MeshPtr bent = std::make_shared<Mesh>(*source);
    for (Vertex& vertex : bent->vertices) {
        const Vec3 straight = rotation * vertex.position;
        const float share = inverseLerp(extent.min.z, extent.max.z, straight.z);
        const float t = curve.parameterAtShare(share);
        const Quat heading = lookRotation(curve.tangentAt(t));
        vertex.position =
            curve.pointAt(t) + heading * Vec3(straight.x, straight.y, 0) * lerp(startScale, endScale, share);
        vertex.normal = heading * (rotation * vertex.normal);
    }
    if (const auto renderer = object().get<Renderer>()) renderer->setMesh(bent);
    if (const auto collider = object().get<MeshCollider>()) collider->setMesh(makeCollisionMesh(*bent));
}

} // namespace vantor
