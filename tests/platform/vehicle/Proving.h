#pragma once

#include "platform/scene/Time.h"
#include "platform/vehicle/rig/RigBuilder.h"
#include "support/EngineTest.h"
#include "support/Ground.h"
#include "support/TestRigs.h"

namespace vantor {

inline constexpr float kPhysicsSteps[] = {0.02f, 0.0334f};

enum class Package { Modular, Classic };

/// One vehicle on its own ground, with the same controls for either package. Both go when it does.
class Proving {
public:
    Proving(Engine& engine, RigShape shape, float physicsStep, Package package = Package::Modular);
    ~Proving();

    struct Controls {
        float throttle = 0; ///< Negative selects reverse.
        float brake = 0;
        float steer = 0;
        float handbrake = 0;
    };
    void set(const Controls& controls);
    void run(float seconds) { engine_.advance(seconds); }
    /// Gives the seconds that it took, or `limit`.
    float runUntil(const std::function<bool()>& done, float limit);
    /// Holds a speed with the pedals, calling `watch` each frame.
    void cruise(float targetKmh, float steer, float seconds, const std::function<void()>& watch = {});
    float accelerateTo(float targetKmh, float limit = 120);
    /// Gives the metres that it took.
    float brakeToRest();
    /// Tilts the ground and the vehicle so that it faces uphill.
    void tilt(float grade, float sidewaysGrade = 0);
    void addLoad(float share);

    Object& bus() const { return *layout.sections.front().object; }
    RigidBody& body() const { return *bus().get<RigidBody>(); }
    ModularVehicle& front() const { return *modular.controllers.front(); }
    DataBus::Items& input() const { return front().data[Channel::Input]; }
    int state(VehicleData::Item item) const { return modular.driven->data.get(Channel::Vehicle, item); }
    float kmh() const;
    float rpm() const { return float(state(VehicleData::EngineRpm)) / 1000; }
    float yaw() const { return deltaAngle(0, bus().euler().y); }
    /// The largest angle between two neighbouring sections.
    float articulation() const;

    Ref<MeshCollider> ground;
    RigLayout layout;
    ModularRig modular;
    ClassicRig classic;

private:
    Engine& engine_;
    testing::ScopedTrace trace_;
};

} // namespace vantor
