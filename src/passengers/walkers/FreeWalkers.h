#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class Animator;
class NavAgent;

// Walkers that use neither the pavements' nodes nor the pools.

/// Heads for one target, and brakes for vehicles in its way.
class QENTraffic_PedWalk : public Component {
public:
    float accel = 0.8f;    ///< Its square is the speed gained in a physics step.
    float inertia = 0.9f;  ///< The share of the speed that a braking step keeps.
    float speedLimit = 10; ///< m/s.
    float minSpeed = 1;    ///< Braking to this stops it.
    float currentSpeed = 0;
    float rotationDamping = 6;
    Ref<Object> waypoint;
    Ref<Object> posicaoDosRaycast;

private:
    void onStart() override;
    void onPhysicsStep() override;
    bool seesObstacle() const;
    void accelerate();
    void Slow();

    Ref<Animator> anim;
};

/// Wanders over the navigation mesh, between random points of a fixed square of the map.
class qenPedestreNavmesh : public Component {
public:
    static constexpr float kSquareFrom = 30;
    static constexpr float kSquareTo = 300;

    void AndaAgora();
    void ChecaAnimacao();

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override { cancelTimers(); }

    Ref<Animator> anim;
    Ref<NavAgent> agent;
};

/// Walks to where the player clicks, while it drifts towards where the camera's target was at its start.
class PedsAndam : public Component {
public:
    float speed = 0.1f; ///< The share of the way that it drifts in a second.

private:
    void onStart() override;
    void onFrame() override;
    void followClick();

    Ref<Animator> anim;
    Ref<NavAgent> agent;
    Vec3 destination; ///< Less the origin's offset.
};

/// An older kind of node: its trigger hands an arriving passenger walker on to the next.
class PedsQENWayPoint : public Component {
public:
    Ref<Object> nextWayPoint, altWayPoint;
    bool ehFinal = false;
    bool ehInicio = false;

private:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace vantor
