/*
 * Shifts a vehicle's centre of mass at start, then pushes on its body according to wheel contact
 * and speed. The frame update stores which of the two wheels touch the ground, and the physics
 * step reads those flags for its downforce.
 */
#include "bus/rig/EstabilizarVeiculo.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/Object.h"
#include "platform/vehicle/wheel/Wheel.h"

namespace vantor {

namespace {

/// 0 fully compressed, 1 fully extended or in the air.
float travelOf(const Wheel& wheel) {
    if (!wheel.isGrounded()) return 1;
    // The contact lies below the wheel's origin by the radius plus the extension: y of -0.6,
    // radius 0.5 and distance 0.2 give 0.5.
    return (-wheel.object().toLocalPoint(wheel.state().point).y - wheel.radius) / wheel.suspensionDistance;
}

} // namespace

void EstabilizarVeiculo::onStart() {
    corpoRigido = object().get<RigidBody>();
    if (corpoRigido) corpoRigido->setCenterOfMass(corpoRigido->centerOfMass() + Vec3(0, -0.3f, -0.3f));
}

void EstabilizarVeiculo::onFrame() {
    if (!corpoRigido || !rodaTrazEsq || !rodaTrazDir) return;
    estaNoChao1 = rodaTrazEsq->isGrounded();
    estaNoChao2 = rodaTrazDir->isGrounded();
    // travelOf divides by these distances.
    if (rodaTrazEsq->suspensionDistance <= 0 || rodaTrazDir->suspensionDistance <= 0) return;
    const float force = (travelOf(*rodaTrazDir) - travelOf(*rodaTrazEsq)) * forca;
    for (const auto& wheel : {rodaTrazEsq, rodaTrazDir}) {
        if (wheel->isGrounded()) corpoRigido->addForceAt(wheel->object().up() * force, wheel->object().position());
    }
}

void EstabilizarVeiculo::onPhysicsStep() {
    constexpr float kRestingDownforce = 5000;
    constexpr float kTopSpeed = 300; // m/s.
    if (!corpoRigido) return;
    const float speed = length(corpoRigido->velocity());
    if (estaNoChao1 || estaNoChao2) {
        // The 3.6 turns m/s into km/h: by default, 20 m/s gives 800 * 72 + 5000 = 62600 N.
        corpoRigido->addForce(-object().up() * (estabilidadeXvel * speed * 3.6f + kRestingDownforce));
    }
    // Scaling the whole vector keeps its direction.
    if (speed > kTopSpeed) corpoRigido->setVelocity(corpoRigido->velocity() * (kTopSpeed / speed));
}

} // namespace vantor
