#pragma once

#include "platform/vehicle/WheelCollider.h"

namespace vantor {

struct ClassicWheel {
    Ref<WheelCollider> collider; ///< Its `state()` is the wheel's data, and its `visual` the model.
    float steerRatio = 0;        ///< 1 on the front axle, 0 on a fixed one.
    bool drive = false;
    bool handbrake = false;
};

/// What the body met. Vectors are in the vehicle's space.
struct BodyTouch {
    Vec3 velocity;
    Vec3 position;
    float hardness = 0; ///< Negative for something soft.
};

/// A contact of the vehicle's body as a touch: what it met head on, or (`alongSurface`) what it slid along.
BodyTouch touchOf(const Object& vehicle, const Contact& contact, bool alongSurface);
/// The drag after one more step, from the scrapes of that step: eased, so that a brush of one step is no long scrape.
BodyTouch easedDrag(const BodyTouch& drag, const std::vector<BodyTouch>& scrapes, float dt);

/// One body of a vehicle with no engine or gears: the throttle is a force that fades towards a top speed.
/// Every setting may change at any time. `rig/RigBuilder.h` sets one up.
class ClassicVehicle : public Component {
public:
    std::vector<ClassicWheel> wheels;

    float steerInput = 0;     ///< -1..1.
    float throttleInput = 0;  ///< -1..1; negative reverses.
    float brakeInput = 0;     ///< 0..1.
    float handbrakeInput = 0; ///< 0..1.

    float maxDriveForce = 20000;  ///< N, of all the driven wheels together.
    float maxSpeedForward = 25;   ///< m/s.
    float maxSpeedReverse = 5;    ///< m/s.
    float forceCurveShape = 0.5f; ///< 0..1; a higher one keeps the force up nearer to the top speed.
    float maxBrakeForce = 75000;  ///< N, shared by the wheels according to their load.
    float maxSteerAngle = 35;     ///< Degrees.
    float steeringHelp = 0.7f;    ///< 0..1; narrows the steering as the speed rises.
    float airDrag = 0;            ///< N per (m/s) squared.
    float downforce = 0.4f;       ///< N per (m/s) squared.

    bool processContacts = false; ///< Needed for `onImpact` and `drag`.
    /// Each gets the sum of the blows of one step.
    std::vector<std::function<void(const BodyTouch&)>> onImpact;

    float speed() const { return speed_; } ///< m/s, negative backwards.
    /// The body's scraping along something; its velocity is zero while there is none.
    const BodyTouch& drag() const { return drag_; }
    Ref<RigidBody> body() const { return object().getInParents<RigidBody>(); }

private:
    void onPhysicsStep() override;
    void onContactEnter(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    float driveForce() const;
    void controlWheels();
    void reportTouches(float dt);

    float speed_ = 0;
    BodyTouch drag_;
    std::vector<BodyTouch> impacts_;
    std::vector<BodyTouch> scrapes_;
};

} // namespace vantor
