#pragma once

#include "traffic/drivers/TrafficDriver.h"

#include <unordered_map>

namespace vantor {

class NovoAI_SegueWaypointTrem;

/// The root of a train. Its locomotive and wagons each move by themselves under it.
class QenTremRoot : public Component {
public:
    Ref<NovoAI_SegueWaypointTrem> scriptLocomotiva;

    void DestroiTremAgora() { object().destroy(); }
};

/// Destroys its object once it is far from the camera.
class QenTrem1Disabler : public Component {
public:
    void TentaDesativar();

private:
    void onStart() override;
};

/// Shows a standing train, by chance.
class QenTremParadoRandom : public Component {
public:
    int chanceDeAparecerEm100 = 10;
    Ref<Object> objPraAtivar;

private:
    void onCreate() override;
};

/// Drives a locomotive.
class NovoAI_SegueWaypointTrem : public TrafficDriver {
public:
    NovoAI_SegueWaypointTrem() { distanceFromCarAhead = 3; }

    Ref<QenTremRoot> scriptRootTrem;

    void Slow();
    void ResetaSpeed();
    /// Which way it last went at a fork.
    bool turnedOffAt(const VehicleNode& node) const;

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onDisable() override;
    void leaveRoute() override;
    bool takesAlternative(const VehicleNode& node) override;
    void checkCorner(float sideways);

    Vec3 localPositionDefault;
    std::unordered_map<std::uint64_t, bool> turnedOff_; ///< By the node's id.
};

/// Takes a wagon along its locomotive's way, at its speed.
class NovoAI_SegueWaypointTremVagao : public RouteFollower {
public:
    Ref<QenTremRoot> scriptRootTrem;
    Ref<NovoAI_SegueWaypointTrem> scriptLocomotiva;

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void leaveRoute() override;
    bool takesAlternative(const VehicleNode& node) override;

    Vec3 localPositionDefault;
};

} // namespace vantor
