#pragma once

#include "platform/vehicle/drivetrain/Differential.h"
#include "platform/vehicle/drivetrain/Gearbox.h"
#include "platform/vehicle/drivetrain/Powertrain.h"
#include "platform/vehicle/modular/DataBus.h"
#include "platform/vehicle/modular/DrivingAids.h"
#include "platform/vehicle/modular/ModularWheel.h"
#include "platform/vehicle/modular/Steering.h"

#include <optional>

namespace vantor {

class VehicleBehaviour;

struct Axle {
    Ref<ModularWheel> left;
    Ref<ModularWheel> right;
    float steerRatio = 0; ///< 1 on the front axle, 0 on a fixed one, negative on a steered tag axle.
    bool driven = false;
    BrakeCircuit brakeCircuit = BrakeCircuit::Rear;
};

/// One body of a vehicle with a real engine, clutch and gearbox, driven and read through its data bus.
/// Every setting may change at any time. `rig/RigBuilder.h` sets one up.
class ModularVehicle : public Component {
public:
    ModularVehicle();

    DataBus data;
    std::vector<Axle> axles;
    Ref<Object> centerOfMass;       ///< Optional; the body follows it.
    Ref<Object> ackermannReference; ///< The point that it turns about; without one there is no Ackermann geometry.
    /// The controller of the next body. At each step it gets this one's inputs, clutch, gearbox and aids.
    Ref<ModularVehicle> follower;
    float airDrag = 0; ///< N per (m/s) squared.

    EngineSettings engine;
    ClutchSettings clutch;
    GearboxSettings gearbox;
    DifferentialSettings differential;
    SteeringSettings steering;
    BrakeSettings brakes;
    SteeringAidSettings steeringAid;
    AntiLockSettings antiLock;
    TractionControlSettings tractionControl;
    StabilityControlSettings stabilityControl;
    AntiSpinSettings antiSpin;

    float speed() const { return speed_; } ///< m/s, negative backwards.
    int gear() const { return gearbox_.gear(); }
    const CombustionEngine& engineState() const { return powertrain_.engine; }
    /// Has the engine idling at once, the followers' too.
    void startEngine();

private:
    friend class VehicleBehaviour;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void attach(VehicleBehaviour& behaviour);
    void detach(VehicleBehaviour& behaviour);
    void callBehaviours(void (VehicleBehaviour::*step)());

    void step(float dt);
    void follow(ModularVehicle& leader, float dt);
    void updateBody();
    void publish();
    void shiftGears(float dt);

    // In ModularVehicleAxles.cpp.
    struct DrivenWheels {
        int count = 0;
        float speed = 0;     ///< Their mean, rad/s.
        float roadSpeed = 0; ///< Their mean if they did not slip, rad/s.
        float spin = 0;      ///< Their mean slip under power, m/s.
        float torque = 0;    ///< Their sum, N m.
    };
    DrivenWheels measureDrivenWheels() const;
    float measureSpeed() const;
    /// Gives the yaw rate, in rad/s, that the wheels' angles ask for; nothing when no axle steers.
    std::optional<float> steerAxles();
    void brakeAxles(const StabilityCorrection& correction);
    void driveAxles(const DriveCoupling& coupling);

    std::vector<Ref<VehicleBehaviour>> behaviours_;
    Ref<ModularVehicle> leader_;
    Ref<RigidBody> body_;
    Powertrain powertrain_;
    Gearbox gearbox_;
    Brakes brakes_;
    DrivenWheels driven_;
    float speed_ = 0;
    float lastDt_ = 0;
    int shiftCount_ = 0;
};

} // namespace vantor
