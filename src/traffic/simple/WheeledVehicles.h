#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class RigidBody;
class WheelCollider;

/// Keeps wheel meshes on their wheel colliders, matched by index.
class VeiculoTrailerRodas : public Component {
public:
    std::vector<Ref<Object>> MeshRodas;
    std::vector<Ref<WheelCollider>> ColisorRodas;

protected:
    void onPhysicsStep() override;
};

/// A plain car, driven with the keyboard or by itself round a ring of points. Wheels 0 and 1 steer; 2 and 3 drive
/// and brake.
class VeiculoSimplesANTIGOCOMAI : public VeiculoTrailerRodas {
public:
    bool EhAI = false;
    float torque = 1000;
    float pesoVeiculo = 1500;
    Ref<Object> waypointContainer; ///< It and its descendants are the ring.

    int NDR = 0;      ///< 0 neutral, 1 drive, 2 reverse.
    float angulo = 0; ///< The smoothed steering, -1..1.
    std::vector<Ref<Object>> waypoints;
    int currentWaypoint = 0;
    float inputSteer = 0;
    float inputTorque = 0;

private:
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void driveByKeys();
    void driveItself();
    void NavigateTowardsWaypoint();
    void steer(float degrees);
    void drive(float motorTorque);
    void brake();

    Ref<RigidBody> corpoRigido;
};

} // namespace vantor
