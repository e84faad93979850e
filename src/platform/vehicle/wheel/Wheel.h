#pragma once

#include "platform/physics/BodyConstraint.h"
#include "platform/physics/RigidPose.h"
#include "platform/vehicle/wheel/Suspension.h"
#include "platform/vehicle/wheel/Tyre.h"
#include "platform/vehicle/wheel/WheelSpin.h"
#include "platform/vehicle/wheel/WheelState.h"

namespace vantor {

/// The suspension and tyre that every kind of vehicle shares: a ray down from its object finds the ground, and the
/// solver finds the forces. Its fields may change at any time, and hold until they do.
class Wheel : public BodyConstraint {
public:
    float mass = 20;                 ///< kg; it only sets how hard the wheel is to spin.
    float radius = 0.5f;             ///< m.
    Vec3 center;                     ///< Of the tyre, in the object's space.
    float suspensionDistance = 0.2f; ///< m of travel.
    float springRate = 9250;         ///< N/m.
    float damperRate = 925;          ///< N s/m.
    float forceAppPointDistance = 0; ///< m above the ground at which the tyre pushes; higher rolls less.
    float wheelDampingRate = 0;      ///< N m per rad/s.
    TyreSettings tyre;
    /// Optional: posed each frame with the spin, steer and travel. Its axes are those of the vehicle.
    Ref<Object> visual;
    bool invertRotation = false; ///< Spins `visual` the other way.

    float steerAngle = 0;  ///< Degrees, positive to the right.
    float motorTorque = 0; ///< N m.
    float brakeTorque = 0; ///< N m.
    DriveCoupling drive;
    /// A differential: up to `lockTorque` N m pass between this wheel and that one, which is on the same body.
    Ref<Wheel> lockedTo;
    float lockTorque = 0;

    const WheelState& state() const { return state_; }
    bool isGrounded() const { return state_.grounded; }
    float rpm() const;
    float workingRadius() const;

    /// Where its model belongs, in world space.
    RigidPose worldPose() const;

protected:
    /// Where one kind of wheel differs from another.
    struct Mounting {
        float restingShare = 1; ///< The share of its travel at which the hub is level with the object.
        float preload = 0;      ///< N at full extension.
        float tyreSink = 0;     ///< m.
    };
    /// The kilograms of its body that rest on this wheel.
    float sprungMass() const;
    float travel() const;

private:
    virtual Mounting mounting() const = 0;

    void onFrame() override;
    void prepare(BodyMotion& body, float dt) override;
    void solve(BodyMotion& body) override;
    void finish(const BodyMotion& body) override;
    void findGround(const Mounting& mount);
    void prepareContact(BodyMotion& body, const Mounting& mount);
    void solveStrut(BodyMotion& body);
    void solveSpin(BodyMotion& body);
    void solveSideways(BodyMotion& body);
    void solveLock();

    /// One direction of the contact, with the impulse in N s that has been applied along it in this step.
    struct Row {
        ImpulseLine line;
        float impulse = 0;

        /// The speed along the line, were it not for that impulse.
        float freeSpeed(const BodyMotion& body) const { return line.speed(body) - impulse * line.response(); }
        void apply(BodyMotion& body, float total);
    };

    WheelState state_;
    Row strut_;
    Row forward_;
    Row sideways_;
    StrutLoad load_;
    TyreResponse grip_;
    WheelSpin spin_;
    WheelSpin::Balance balance_{0, 1};
    float ownMomentum_ = 0;
    float lockImpulse_ = 0; ///< N m s that the differential gives to this wheel.
    float dt_ = 1;
    float hubLevel_ = 0; ///< m above the object.
    float shownHubLevel_ = 0;
    float shownSpin_ = 0; ///< Degrees.
};

} // namespace vantor
