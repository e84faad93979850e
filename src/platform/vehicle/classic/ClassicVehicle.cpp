/*
 * Drives a vehicle by turning its inputs into a steer angle, motor torque and brake torque for
 * each wheel that has a collider. A physics step first measures the speed, which the drive force
 * and the steering then read, and adds air drag and downforce to the body. Contact callbacks
 * collect touches in two lists between reports. The end of the step empties both: scrapes are
 * eased into the lasting drag, and impacts are summed and passed to the listeners.
 */
#include "platform/vehicle/classic/ClassicVehicle.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/Quantities.h"
#include "platform/vehicle/modular/DrivingAids.h"
#include "platform/vehicle/modular/Steering.h"

namespace vantor {
namespace {

constexpr float kDragEasing = 10;       // 1/s.
constexpr float kCoastingShare = 0.04f; // Of the full brake, with the throttle closed: it stands for an engine's drag.

/// The velocities add up; the place and the hardness are the mean.
BodyTouch sumOf(const std::vector<BodyTouch>& touches) {
    BodyTouch sum;
    for (const BodyTouch& touch : touches) {
        sum.velocity += touch.velocity;
        sum.position += touch.position / float(touches.size());
        sum.hardness += touch.hardness / float(touches.size());
    }
    return sum;
}

} // namespace

BodyTouch touchOf(const Object& vehicle, const Contact& contact, bool alongSurface) {
    const ContactPoint& first = contact.points.front();
    // The first point stands for the whole contact. Taking this part away from the relative
    // velocity leaves the part along the normal, which is the blow itself.
    const Vec3 sliding = projectOnPlane(contact.relativeVelocity, first.normal);
    return {.velocity = vehicle.toLocalDirection(alongSurface ? sliding : contact.relativeVelocity - sliding),
            .position = vehicle.toLocalPoint(first.point),
            .hardness = contact.other && contact.other->surface().groundType != 0 ? -1.0f : 1.0f};
}

BodyTouch easedDrag(const BodyTouch& drag, const std::vector<BodyTouch>& scrapes, float dt) {
    // With no scrape the last place and hardness stay, while the velocity eases towards zero.
    BodyTouch scrape = scrapes.empty() ? BodyTouch{{}, drag.position, drag.hardness} : sumOf(scrapes);
    // The sum is divided by the count again, so many contacts do not make a faster scrape. At a
    // step of 0.02 s the weight is 0.2: one step of scraping at 5 m/s raises a resting drag to 1
    // m/s.
    scrape.velocity = lerp(drag.velocity, scrape.velocity / std::max(float(scrapes.size()), 1.0f), kDragEasing * dt);
    return scrape;
}

void ClassicVehicle::onPhysicsStep() {
    const auto owner = body();
    if (!owner) return;
    const Vec3 velocity = owner->velocity();
    speed_ = dot(velocity, object().forward());
    owner->addForce(-bounded(airDrag, 0, 100) * length(velocity) * velocity);
    owner->addForce(-bounded(downforce, 0, 100) * speed_ * speed_ * object().up());
    controlWheels();
    reportTouches(Time::delta());
}

float ClassicVehicle::driveForce() const {
    const float throttle = bounded(throttleInput, -1, 1);
    const float topSpeed = bounded(throttle >= 0 ? maxSpeedForward : maxSpeedReverse, 0.1f, 200);
    const float pace = clamp01(speed_ * sign(throttle) / topSpeed);
    // Moving against the throttle gives a pace of 0 and so the full force. With the default shape
    // the exponent is 1.7: at 12.5 of 25 m/s the fade is 1 - 0.5^1.7, about 0.69, which leaves
    // some 13800 of 20000 N.
    const float fade = 1 - std::pow(pace, lerp(0.4f, 3, forceCurveShape));
    return throttle * fade * boundedTorque(maxDriveForce);
}

void ClassicVehicle::controlWheels() {
    float drivenWheels = 0;
    float totalLoad = 0;
    Vec3 fixedSum;
    float fixedWheels = 0;
    // The shares below need totals over the whole vehicle, so this pass must finish before a wheel
    // is set.
    for (const ClassicWheel& wheel : wheels) {
        if (!wheel.collider) continue;
        drivenWheels += wheel.drive ? 1 : 0;
        totalLoad += wheel.collider->state().downforce;
        if (wheel.steerRatio != 0) continue;
        fixedSum += wheel.collider->object().position() - object().position();
        fixedWheels += 1;
    }
    // The vehicle turns about the middle of its unsteered wheels. With none of them, the sum is
    // zero and the pivot is the object's own position.
    const Vec3 pivot = object().position() + fixedSum / std::max(fixedWheels, 1.0f);
    const float steer = bounded(steerInput, -1, 1) * steeringShare({.helpRatio = steeringHelp}, speed_);
    const float force = driveForce() / std::max(drivenWheels, 1.0f);
    const float pedal = std::max(bounded(brakeInput, 0, 1), throttleInput == 0 ? kCoastingShare : 0);

    for (const ClassicWheel& wheel : wheels) {
        if (!wheel.collider) continue;
        WheelCollider& collider = *wheel.collider;
        const WheelState& state = collider.state();
        const Vec3 place = object().toLocalDirection(collider.object().position() - pivot);
        collider.steerAngle = wheelSteerAngle({.maxSteerAngle = maxSteerAngle}, steer * wheel.steerRatio, place);

        // With no engine to hold it back, a wheel that lost its grip would spin up without end.
        const float grip = state.grounded ? state.gripTorque : 0;
        collider.motorTorque = wheel.drive ? clamp(force * collider.workingRadius(), -grip, grip) : 0;

        // A wheel that bears a quarter of the load gets a quarter of the brake force. With no load
        // on the wheels they share it equally, which also avoids a division by zero.
        const float loadShare = totalLoad > 0 ? state.downforce / totalLoad : 1 / float(wheels.size());
        const float full = boundedTorque(maxBrakeForce) * loadShare * collider.workingRadius();
        const float parking =
            wheel.handbrake ? bounded(handbrakeInput, 0, 1) * (full + std::abs(collider.motorTorque)) : 0;
        // The handbrake bypasses the anti-lock, so it can hold a wheel fast. Its torque includes
        // the motor's, so that full throttle does not overcome it.
        collider.brakeTorque = std::max(antiLockTorque({}, state, pedal * full), parking);
    }
}

void ClassicVehicle::onContactEnter(const Contact& contact) {
    // touchOf() reads the first point, so a contact without points has to be turned away here.
    if (processContacts && running() && !contact.points.empty()) impacts_.push_back(touchOf(object(), contact, false));
}

void ClassicVehicle::onContactStay(const Contact& contact) {
    if (processContacts && running() && !contact.points.empty()) scrapes_.push_back(touchOf(object(), contact, true));
}

void ClassicVehicle::reportTouches(float dt) {
    drag_ = easedDrag(drag_, scrapes_, dt);
    scrapes_.clear();

    if (impacts_.empty()) return;
    const BodyTouch impact = sumOf(impacts_);
    impacts_.clear();
    // The loop runs over a copy, so a listener may add or remove listeners during the call.
    for (const auto& listener : std::vector(onImpact)) listener(impact);
}

} // namespace vantor
