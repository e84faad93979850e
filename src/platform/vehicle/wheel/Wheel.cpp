/*
 * Turns one ray per wheel into spring, tyre and spin impulses on a vehicle's body. In each physics
 * step prepare finds the ground and pushes last step's impulses again, solve refines them, and
 * finish stores the speeds, slip and load that the next prepare reads. The strut is solved before
 * the tyre because its impulse caps the grip, and the spin before the differential because that
 * compares the two wheels' balances. Frames only read the result: onFrame eases the hub's level
 * and turns the model.
 */
#include "platform/vehicle/wheel/Wheel.h"

#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/Quantities.h"

namespace vantor {
namespace {

constexpr float kSteepestGround = 0.3f; // Cosine between the strut and the ground's normal.
/// Ground steeper than this is the face of a kerb or a step, which a round tyre meets at its edge: it bears the wheel
/// straight up, and its slope must not shove the vehicle along with the wheel's load.
constexpr float kSteepestSlope = 0.7f;
constexpr float kCrackDepth = 0.03f;     // m that the ground may drop in a step before a second ray checks it.
const Vec3 kCrackProbe{0.06f, 0, 0.11f}; // Within the tyre's footprint, and askew to any likely seam.
constexpr float kTravelEasing = 30;      // 1/s; it hides the steps from the eye.
constexpr float kFastestSpin = 1000;     // rad/s.
constexpr float kLockRelaxation = 0.5f;

Vec3 finiteOffset(Vec3 offset) { return isFinite(offset) ? glm::clamp(offset, -100.0f, 100.0f) : Vec3(); }

/// The impulse for each m/s of sliding, under a load of `loadImpulse`.
float tyreSlope(const TyreGrip& grip, float loadImpulse, float response) {
    // The tyre's force and the speed it leaves are solved together. With a load of 100 N s, a
    // response of 0.001 and a give of 0.1 this is 500, so a free speed of 0.1 m/s takes 50 N s and
    // 0.05 m/s remains. With a give of 0 the impulse cancels the sliding entirely.
    return loadImpulse > 0 ? loadImpulse / (loadImpulse * response + grip.give) : 0;
}

} // namespace

float Wheel::rpm() const { return state_.angularVelocity / kRadiansPerRpm; }

float Wheel::workingRadius() const { return bounded(radius, 0.05f, 5); }

float Wheel::travel() const { return bounded(suspensionDistance, 0, 5); }

RigidPose Wheel::worldPose() const {
    const Quat turn = fromEuler({invertRotation ? -shownSpin_ : shownSpin_, finiteOr(steerAngle, 0), 0});
    return {object().position() + object().up() * shownHubLevel_, object().rotation() * turn};
}

void Wheel::onFrame() {
    shownSpin_ = repeat(shownSpin_ + state_.angularVelocity * kRadToDeg * Time::delta(), 360);
    // At 60 frames a second this closes half the remaining gap each frame.
    shownHubLevel_ = lerp(shownHubLevel_, hubLevel_, kTravelEasing * Time::delta());
    if (!visual) return;
    const RigidPose pose = worldPose();
    visual->setPose(pose.position, pose.rotation);
}

float Wheel::sprungMass() const {
    // The most even loads that balance the body about its centre of mass, fore and aft.
    const RigidBody& owner = *body();
    const Vec3 centerOfMass = owner.worldCenterOfMass();
    const Vec3 forward = owner.object().forward();
    const auto leadOf = [&](const Component& wheel) { return dot(wheel.object().position() - centerOfMass, forward); };
    float count = 0;
    float sum = 0;
    float squares = 0;
    for (const BodyConstraint* wheel : owner.constraints()) {
        const float lead = leadOf(*wheel);
        count += 1;
        sum += lead;
        squares += lead * lead;
    }
    const float mean = sum / count;
    const float spread = squares - sum * mean;
    // The shares add up to 1 and their moments cancel. Wheels 3, 3, -1 and -1 m ahead of the
    // centre have a mean of 1 and a spread of 16, so each front one gets 0.25 - 0.125 and each
    // rear one 0.25 + 0.125. Wheels nearly in one line across have no spread to divide by and
    // share equally.
    const float lean = spread > 0.01f ? -mean * (leadOf(*this) - mean) / spread : 0;
    return owner.mass() * clamp(1 / count + lean, 0.25f / count, 2 / count);
}

void Wheel::findGround(const Mounting& mount) {
    const Vec3 up = object().up();
    const float size = workingRadius();
    const float topLevel = (1 - mount.restingShare) * travel();
    // It starts at the top of the tyre, so that it still finds the ground after a hard landing.
    const Vec3 origin = object().position() + object().rotation() * finiteOffset(center) + up * (topLevel + size);
    // From the top of the fully raised tyre to the bottom of the fully lowered one. With a radius
    // of 0.5, a travel of 0.2 and no sink it is 1.2 m, so ground 1.1 m away means a compression of
    // 0.1.
    const float reach = 2 * size + travel() - mount.tyreSink;

    auto hit = Physics::raycastGround({origin, -up}, reach);
    const float compression = hit ? reach - hit->distance : 0;
    // The compression in the state is still last step's here. A fall from 0.10 to 0.02 m casts the
    // second ray, and the higher ground of the two wins, so a narrow gap does not drop the wheel.
    if (state_.grounded && (!hit || compression < state_.compression - kCrackDepth)) {
        const auto beside = Physics::raycastGround({origin + object().rotation() * kCrackProbe, -up}, reach);
        if (beside && reach - beside->distance > compression) hit = beside;
    }

    state_.grounded = hit && dot(hit->normal, up) > kSteepestGround;
    state_.compression = state_.grounded ? reach - hit->distance : 0;
    hubLevel_ = topLevel - travel() + state_.compression;
    if (!state_.grounded) return;
    // Measured down the wheel's own ray even when the second one won, so the contact stays under
    // the hub.
    state_.point = origin - up * hit->distance;
    state_.normal = dot(hit->normal, up) < kSteepestSlope ? up : hit->normal;
    state_.ground = hit->collider->surface();
}

void Wheel::prepare(BodyMotion& body, float dt) {
    const Mounting mount = mounting();
    findGround(mount);
    // Impulses grow with the step, so a step of half the length starts from half of them and the
    // force stays the same. This needs the old step length, hence its place before the next line;
    // an airborne wheel starts from none.
    for (Row* row : {&strut_, &forward_, &sideways_}) row->impulse *= state_.grounded ? dt / dt_ : 0;
    dt_ = dt;
    if (state_.grounded) prepareContact(body, mount);

    const float size = workingRadius();
    const float inertia = 0.5f * bounded(mass, 1, 5000) * size * size;
    // The strut is not solved yet, so this is the load of the last step.
    const float rolling = bounded(tyre.rollingResistance, 0, 1) * state_.downforce * size;
    ownMomentum_ = inertia * state_.angularVelocity + bounded(motorTorque, -kTorqueCeiling, kTorqueCeiling) * dt;
    // Damping joins the inertia, so it divides the speed and cannot reverse it: 2.5 kg m2 with 25
    // N m per rad/s over 0.02 s leaves 2.5 / 3 of the speed. The road's pull starts at zero here,
    // and stays so for a wheel in the air.
    spin_ = {.inertia = inertia + boundedTorque(wheelDampingRate) * dt,
             .brake = (boundedTorque(std::abs(brakeTorque)) + rolling) * dt,
             .drive = {drive.inertia, drive.freeSpeed, drive.minTorque * dt, drive.maxTorque * dt}};
    lockImpulse_ = 0;
}

void Wheel::prepareContact(BodyMotion& body, const Mounting& mount) {
    const Vec3 up = object().up();
    const Vec3 axle = angleAxis(finiteOr(steerAngle, 0), up) * object().right();
    const Vec3 ahead = normalized(cross(axle, state_.normal));
    const Vec3 pushPoint = state_.point + up * bounded(forceAppPointDistance, -2, 2);
    strut_.line = {body, state_.point, state_.normal};
    forward_.line = {body, pushPoint, ahead};
    sideways_.line = {body, pushPoint, cross(state_.normal, ahead)};

    const Suspension suspension{.travel = travel(),
                                .spring = bounded(springRate, 0, kStiffestSpring),
                                .damper = bounded(damperRate, 0, kStiffestSpring),
                                .preload = mount.preload};
    const bool onBumpStop = state_.compression > suspension.travel;
    // The mass matters only past the travel, so the walk over the body's constraints is skipped
    // otherwise. The condition has to agree with the one in strutLoad.
    load_ = strutLoad(suspension, state_.compression, onBumpStop ? sprungMass() : 0, dt_);
    grip_ = tyreResponse(tyre, state_.slip, state_.contactVelocity.y, bounded(state_.ground.grip, 0, 10));

    // Starting from the last step's impulses is what lets a parked bus hold perfectly still.
    for (const Row* row : {&strut_, &forward_, &sideways_}) row->line.push(body, row->impulse);
}

void Wheel::Row::apply(BodyMotion& body, float total) {
    // The body already carries the earlier total, so only the difference is pushed: going from 100
    // to 80 pushes -20.
    line.push(body, total - impulse);
    impulse = total;
}

void Wheel::solve(BodyMotion& body) {
    if (state_.grounded) {
        solveStrut(body);
        solveSideways(body);
    }
    solveSpin(body);
    if (lockedTo && lockTorque > 0) solveLock();
}

void Wheel::solveStrut(BodyMotion& body) {
    const float pushed = (load_.force - load_.damping * strut_.freeSpeed(body)) * dt_;
    // The divisor accounts for the damper slowing as its own impulse changes the speed. The floor
    // of 0 keeps the ground from pulling the wheel down.
    strut_.apply(body, std::max(pushed / (1 + load_.damping * dt_ * strut_.line.response()), 0.0f));
}

void Wheel::solveSideways(BodyMotion& body) {
    const float limit = grip_.sideways.limit * strut_.impulse;
    const float slope = tyreSlope(grip_.sideways, strut_.impulse, sideways_.line.response());
    sideways_.apply(body, clamp(-slope * sideways_.freeSpeed(body), -limit, limit));
}

void Wheel::solveSpin(BodyMotion& body) {
    const float size = workingRadius();
    if (state_.grounded) {
        const float limit = grip_.forward.limit * strut_.impulse * size;
        const float slope = tyreSlope(grip_.forward, strut_.impulse, forward_.line.response());
        // The road in angular terms: it pulls the wheel towards the speed at which it rolls
        // without slip. One radius turns force into torque, the other turns rad/s into m/s.
        spin_.road = {slope * size * size, forward_.freeSpeed(body) / size, -limit, limit};
    }
    spin_.momentum = ownMomentum_ + lockImpulse_;
    balance_ = spin_.solve();
    // The body gets the opposite of what the wheel gets: a road that speeds up a braked wheel
    // slows the vehicle.
    if (state_.grounded) forward_.apply(body, -spin_.road.at(balance_.speed) / size);
}

void Wheel::solveLock() {
    Wheel& other = *lockedTo;
    // The impulse that would bring both wheels to one speed. At 6 and 10 rad/s with a stiffness of
    // 2 each it is 4; the relaxation adds 2 of it in this pass, for 7 and 9.
    const float toMatch =
        (other.balance_.speed - balance_.speed) / (1 / balance_.stiffness + 1 / other.balance_.stiffness);
    const float limit = lockTorque * dt_;
    lockImpulse_ = clamp(lockImpulse_ + kLockRelaxation * toMatch, -limit, limit);
    // Equal and opposite, so the differential adds no momentum of its own; each wheel feels it at
    // its next solveSpin.
    other.lockImpulse_ = -lockImpulse_;
}

void Wheel::finish(const BodyMotion& body) {
    const float size = workingRadius();
    state_.angularVelocity = bounded(balance_.speed, -kFastestSpin, kFastestSpin);
    state_.driveTorque = spin_.drive.at(balance_.speed) / dt_;
    state_.downforce = strut_.impulse / dt_;
    state_.gripTorque = state_.downforce * grip_.forward.limit * size;
    state_.contactVelocity = state_.slip = {};
    if (!state_.grounded) return;
    state_.contactVelocity = {sideways_.line.speed(body), forward_.line.speed(body)};
    // The tread's speed is taken off the hub's: at 10 m/s, a 0.5 m wheel turning at 22 rad/s slips
    // by -1, which is wheelspin.
    state_.slip = state_.contactVelocity - Vec2(0, state_.angularVelocity * size);
}

} // namespace vantor
