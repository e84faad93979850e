/*
 * Measures the wheels of one body and writes steering, braking and drive back to them. The speed
 * in speed_ narrows the steering and gives the driven wheels' slip-free speed, and the means in
 * driven_ tell driveAxles how to split the coupling, so each has to be up to date before the
 * method that reads it. An axle that lacks a wheel is passed over throughout.
 */
#include "platform/vehicle/modular/ModularVehicle.h"

#include "platform/vehicle/Quantities.h"

namespace vantor {
namespace {

constexpr float kStandstill = 0.005f; // m/s.

bool complete(const Axle& axle) { return axle.left && axle.right; }

} // namespace

// The torque stays a sum, while speed, roadSpeed and spin are divided by the wheel count.
ModularVehicle::DrivenWheels ModularVehicle::measureDrivenWheels() const {
    DrivenWheels driven;
    for (const Axle& axle : axles) {
        if (!axle.driven || !complete(axle)) continue;
        for (const Wheel* wheel : {axle.left.get(), axle.right.get()}) {
            const WheelState& state = wheel->state();
            driven.count += 1;
            driven.speed += state.angularVelocity;
            // At 10 m/s a wheel of 0.5 m working radius would turn at 20 rad/s without slip.
            driven.roadSpeed += speed_ / wheel->workingRadius();
            driven.spin += state.spinSpeed();
            driven.torque += state.driveTorque;
        }
    }
    // With no driven wheel the divisor is 1, so the means come out as 0 instead of NaN.
    const float count = float(std::max(driven.count, 1));
    driven.speed /= count;
    driven.roadSpeed /= count;
    driven.spin /= count;
    return driven;
}

float ModularVehicle::measureSpeed() const {
    // Taken at the tyres: the body may still rock on its springs after they have stopped.
    float sum = 0;
    float count = 0;
    for (const Axle& axle : axles) {
        // Only unsteered axles with both wheels on the ground count, so that the faster outer and
        // slower inner wheel of a turn balance out.
        if (axle.steerRatio != 0 || !complete(axle) || !axle.left->isGrounded() || !axle.right->isGrounded()) continue;
        sum += axle.left->state().contactVelocity.y + axle.right->state().contactVelocity.y;
        count += 2;
    }
    // With no such axle, the body's own velocity along its forward direction stands in.
    const float speed = count > 0 ? sum / count : dot(body_->velocity(), object().forward());
    // A creep below the threshold in either direction, or a kinematic body, reads as exactly 0.
    return std::abs(speed) < kStandstill || body_->isKinematic() ? 0 : speed;
}

std::optional<float> ModularVehicle::steerAxles() {
    const float steer = clamp(data.analogue(InputData::Steer), -1, 1) * steeringShare(steeringAid, speed_);
    const auto placeOf = [&](const Object& part) {
        return object().toLocalDirection(part.position() - object().position());
    };
    const Vec3 pivot = ackermannReference ? placeOf(*ackermannReference) : Vec3();
    SteeringSettings geometry = steering;
    // Without a reference point the places are measured from the object's origin, which serves for
    // the toe's side but not for Ackermann geometry.
    geometry.ackermann = steering.ackermann && ackermannReference;

    const Axle* front = nullptr;
    float fixedAxlesZ = 0;
    float fixedAxles = 0;
    for (const Axle& axle : axles) {
        if (!complete(axle)) continue;
        if (axle.steerRatio == 0) {
            fixedAxlesZ += placeOf(axle.left->object()).z;
            fixedAxles += 1;
            continue;
        }
        // The axle with the largest ratio stands for the front; a tag axle with a negative ratio
        // is chosen only if no steered axle has a greater one.
        if (!front || axle.steerRatio > front->steerRatio) front = &axle;
        for (Wheel* wheel : {axle.left.get(), axle.right.get()})
            wheel->steerAngle = wheelSteerAngle(geometry, steer * axle.steerRatio, placeOf(wheel->object()) - pivot);
    }
    if (!front || fixedAxles == 0) return {};
    const float wheelbase = placeOf(front->left->object()).z - fixedAxlesZ / fixedAxles;
    // This also catches a negative wheelbase, where the steered axle lies behind the fixed ones,
    // and keeps the division below away from zero.
    if (wheelbase < 1) return {};
    // Yaw rate of a two-wheeled model: at 10 m/s, a mean angle of 10 degrees and a 6 m wheelbase
    // it is 10 * 0.176 / 6, about 0.29 rad/s.
    return speed_ * std::tan(0.5f * (front->left->steerAngle + front->right->steerAngle) * kDegToRad) / wheelbase;
}

void ModularVehicle::brakeAxles(const StabilityCorrection& correction) {
    const float lever = data.analogue(InputData::Handbrake);
    for (const Axle& axle : axles) {
        if (!complete(axle)) continue;
        const float full = Brakes::fullTorque(brakes, axle.brakeCircuit);
        const float parking = Brakes::handbrakeTorque(brakes, axle.brakeCircuit, lever);
        for (const bool rightSide : {false, true}) {
            Wheel& wheel = rightSide ? *axle.right : *axle.left;
            const Wheel& opposite = rightSide ? *axle.left : *axle.right;
            // The correction joins the pedal's pressure before the clamp: 0.8 and 0.4 give 1, not
            // 1.2.
            float share = brakes_.pressure();
            if (correction.circuit == axle.brakeCircuit && correction.rightSide == rightSide)
                share += correction.braking;
            const float service = antiLockTorque(antiLock, wheel.state(), clamp01(share) * full);
            const float spinShare = axle.driven ? antiSpinBraking(antiSpin, wheel.state(), opposite.state()) : 0;
            // The largest demand wins and they never add up. Anti-lock shapes only the service
            // part, so the handbrake can still hold a wheel locked.
            wheel.brakeTorque = std::max({service, parking, spinShare * full});
        }
    }
}

void ModularVehicle::driveAxles(const DriveCoupling& coupling) {
    // Inertia and torque limits are split evenly: with four driven wheels each gets a quarter.
    const float share = 1 / float(std::max(driven_.count, 1));
    for (const Axle& axle : axles) {
        if (!axle.driven || !complete(axle)) continue;
        for (Wheel* wheel : {axle.left.get(), axle.right.get()}) {
            // An open differential lets each wheel keep its lead over the mean.
            const float lead = wheel->state().angularVelocity - driven_.speed;
            // With a mean of 48 rad/s, a wheel at 49.5 leads by 1.5, so a free speed of 50 becomes
            // 51.5 for it. The leads cancel out over all the driven wheels.
            wheel->drive = {.inertia = coupling.inertia * share,
                            .freeSpeed = coupling.freeSpeed + lead,
                            .minTorque = coupling.minTorque * share,
                            .maxTorque = coupling.maxTorque * share};
        }
        const WheelState& left = axle.left->state();
        const WheelState& right = axle.right->state();
        // A negative ratio flips the sign, so that torque driving the vehicle backwards counts as
        // power too.
        const float power = (left.driveTorque + right.driveTorque) * sign(gearbox_.ratio());
        // The left wheel alone holds the lock for the pair, so the speed difference is taken as
        // left minus right.
        axle.left->lockedTo = axle.right;
        axle.left->lockTorque = lockingTorque(differential, power, left.angularVelocity - right.angularVelocity);
    }
}

} // namespace vantor
