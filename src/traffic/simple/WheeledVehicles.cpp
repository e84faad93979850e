/*
 * Drives a simple car on four wheel colliders and copies collider poses to wheel meshes. Each
 * physics step chooses between keyboard and self-driving, and both paths end in steer(), drive()
 * and brake(), which write to the colliders. The keyboard path also reads angulo and NDR, which
 * onFrame() updates between steps.
 */
#include "traffic/simple/WheeledVehicles.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/WheelCollider.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr int kReverse = 2;
constexpr std::size_t kWheels = 4;

} // namespace

void VeiculoTrailerRodas::onPhysicsStep() {
    for (std::size_t i = 0; i < std::min(MeshRodas.size(), ColisorRodas.size()); ++i) {
        if (!MeshRodas[i] || !ColisorRodas[i]) continue;
        const RigidPose pose = ColisorRodas[i]->worldPose();
        MeshRodas[i]->setPose(pose.position, pose.rotation);
    }
}

void VeiculoSimplesANTIGOCOMAI::onStart() {
    corpoRigido = object().get<RigidBody>();
    if (corpoRigido) corpoRigido->setMass(pesoVeiculo);
    if (EhAI && waypointContainer) waypoints = waypointContainer->descendants();
}

void VeiculoSimplesANTIGOCOMAI::onFrame() {
    if (EhAI) return;
    const float direcao = Input::axis("Horizontal");
    // Closes part of the gap to the input each frame. At 0.02 s a full input closes 8% of it, so
    // angulo goes from 0 to 0.08 and the wheels turn 4 degrees; an input of 0.5 closes only 4%.
    angulo = lerp(angulo, direcao, Time::delta() * (std::abs(direcao) > 0.7f ? 4 : 2));
    if (Input::released(Key::N))
        NDR = 0;
    else if (Input::released(Key::M))
        NDR = 1;
    else if (Input::released(Key::R))
        NDR = kReverse;
}

void VeiculoSimplesANTIGOCOMAI::onPhysicsStep() {
    const auto isMissing = [](const Ref<WheelCollider>& wheel) { return !wheel; };
    // steer(), drive() and brake() index wheels 0 to 3 without checks of their own, so this test
    // has to come before them.
    if (!corpoRigido || ColisorRodas.size() < kWheels || std::ranges::any_of(ColisorRodas, isMissing)) return;
    if (EhAI) return driveItself();
    driveByKeys();
    VeiculoTrailerRodas::onPhysicsStep();
}

void VeiculoSimplesANTIGOCOMAI::driveByKeys() {
    constexpr float kFullLock = 50;
    steer(angulo * kFullLock);
    const float pedal = Input::axis("Vertical");
    // In reverse only a negative pedal drives: -0.5 gives -500 at the default torque, while 0 or
    // more brakes.
    if ((NDR == kReverse) == (pedal < 0))
        drive(pedal * torque);
    else
        brake();
}

void VeiculoSimplesANTIGOCOMAI::driveItself() {
    constexpr float kSight = 100;
    constexpr float kLeastRoom = 3;
    corpoRigido->setDrag(length(corpoRigido->velocity()) / 250);
    const auto hit = Physics::raycast({object().position(), -kForward}, kSight);
    if (hit && hit->distance >= kLeastRoom) {
        NavigateTowardsWaypoint();
        drive(torque * inputTorque);
    } else {
        // drive() clears the brake torque, so it must run before brake(); the other order would
        // release the brakes again.
        drive(0);
        brake();
    }
    steer(inputSteer);
}

void VeiculoSimplesANTIGOCOMAI::NavigateTowardsWaypoint() {
    constexpr float kTakesNextWithin = 50;
    // An empty list also returns here, which keeps the modulo below from dividing by zero.
    if (currentWaypoint >= int(waypoints.size()) || !waypoints[currentWaypoint]) return;
    Vec3 target = waypoints[currentWaypoint]->position();
    target.y = object().position().y;
    const Vec3 local = object().toLocalPoint(target);
    const float away = length(local);
    if (away > 0) {
        inputSteer = local.x / away;
        // For a target at x 28 and z 96, away is 100, the steering 0.28 and the torque share 0.96
        // - 0.28 = 0.68. From a steering of 0.5 upwards the share is 0.
        inputTorque = std::abs(inputSteer) < 0.5f ? local.z / away - std::abs(inputSteer) : 0;
    }
    if (away < kTakesNextWithin) currentWaypoint = (currentWaypoint + 1) % int(waypoints.size());
}

void VeiculoSimplesANTIGOCOMAI::steer(float degrees) {
    for (const int front : {0, 1}) ColisorRodas[front]->steerAngle = degrees;
}

void VeiculoSimplesANTIGOCOMAI::drive(float motorTorque) {
    for (const int rear : {2, 3}) {
        ColisorRodas[rear]->brakeTorque = 0;
        ColisorRodas[rear]->motorTorque = motorTorque;
    }
}

void VeiculoSimplesANTIGOCOMAI::brake() {
    for (const int rear : {2, 3}) ColisorRodas[rear]->brakeTorque = torque;
}

} // namespace vantor
