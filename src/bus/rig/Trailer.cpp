/*
 * Sets a trailer's mass properties once at start, then moves each wheel model to its collider's
 * pose on every physics step.
 */
#include "bus/rig/Trailer.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "platform/vehicle/wheel/Wheel.h"

namespace vantor {

void Trailer::onStart() {
    const auto body = object().get<RigidBody>();
    if (!body) return;
    if (CentroDaGravidade) body->setCenterOfMass(CentroDaGravidade->localPosition());
    body->setMass(PesoTrailer);
}

void Trailer::onPhysicsStep() {
    // The lists pair up by index, and extra entries in the longer one are ignored.
    for (size_t i = 0; i < std::min(RodasCOLISOR.size(), RodasMesh.size()); ++i) {
        if (!RodasCOLISOR[i] || !RodasMesh[i]) continue;
        const auto pose = RodasCOLISOR[i]->worldPose();
        RodasMesh[i]->setPose(pose.position, pose.rotation);
    }
}

} // namespace vantor
