#pragma once

#include "passengers/walkers/PathWalker.h"

namespace vantor {

/// Follows the pedestrian nodes by itself, and goes back to its pool where they end or far from the camera.
class PavementWalker : public PathWalker {
public:
    bool matarEmVezDeDevolverProPool = false;

    /// Off the streets: back to its own pool, or destroyed when it is meant to be.
    void leave();

protected:
    PavementWalker() { tipoMovimento = kWalking; }
    void onCreate() override;
    void onDisable() override;
    /// Takes the next node on arriving at `aim`. True when the target has changed.
    bool AssumeNovoWaypoint(Vec3 aim);
    void runDespawnClock();

private:
    virtual void returnToPool() = 0;

    bool jahCalculouNextWaypoint = false;
    float tikTak = 0;
    float tikTakMax = 5;
};

/// A pedestrian. It aims a little off each node, so that people do not walk in file.
class PedsQENSegueWayPointSoPedestre : public PavementWalker, public WalkerFigure {
public:
    bool usarWaypointSubstituto = true;

    PedsQENSegueWayPointSoPedestre() { speed = 0.9f; }

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onBecameVisible() override { AtivaDesativaRenderer(true); }
    void onBecameInvisible() override { AtivaDesativaRenderer(false); }
    void returnToPool() override;
    void walk();
    void aimNearTarget(float jitter);

    Vec3 waypointSubstituto; ///< Less the origin's offset, so that it moves with the world.
};

class PedsQENSegueWayPointCiclista : public PavementWalker {
public:
    Ref<Object> roda1, roda2;
    float speedAplicada = 0; ///< m/s, drawn around `speed` for each ride.

    PedsQENSegueWayPointCiclista() { speed = 15; }

private:
    void onEnable() override;
    void onFrame() override;
    void returnToPool() override;
    void ride();
};

} // namespace vantor
