/*
 * Holds a body's settings and motion and gathers the pushes that the simulation takes up. A
 * simulated counterpart exists only while the body is enabled and not kinematic, and a single
 * method creates and removes it. Pushes pass a common check that refuses kinematic bodies and
 * non-finite values. Forces, torques and angular impulses are stored up, while linear impulses and
 * velocity changes act on the velocity at once.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/dynamics/MassSpread.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

constexpr float kLightest = 0.001f; // kg.
constexpr float kHeaviest = 1e9f;
constexpr float kFarthestCenter = 1000; // m.

} // namespace

Ref<RigidBody> RigidBody::above(const Object& object) {
    const auto own = object.get<RigidBody>();
    // A disabled body is passed over and the search climbs on, so its colliders and constraints
    // can fall to the next body above.
    if (own && own->inWorld_) return own;
    return object.parent() ? above(*object.parent()) : nullptr;
}

void RigidBody::onEnable() {
    inWorld_ = true;
    updateKind();
}

void RigidBody::onDisable() {
    inWorld_ = false;
    updateKind();
    BodySimulation& bodies = PhysicsWorld::current().bodies;
    // With inWorld_ already false, adding a constraint again lets it find another body. The loop
    // runs over a copy in case these calls alter constraints_.
    for (BodyConstraint* constraint : std::vector(constraints_)) {
        bodies.remove(*constraint);
        bodies.add(*constraint);
    }
}

void RigidBody::onParentChanged() { PhysicsWorld::current().bodies.markTreeChanged(); }

void RigidBody::updateKind() {
    PhysicsWorld& world = PhysicsWorld::current();
    const bool simulate = inWorld_ && !kinematic_;
    if (simulate && !simulated_) simulated_ = &world.bodies.add(*this);
    // The pointer is cleared before the removal, so it never refers to a removed body.
    if (!simulate && simulated_) world.bodies.remove(*std::exchange(simulated_, nullptr));
    world.bodies.markTreeChanged();
    world.colliders.markChangedUnder(object());
}

// A non-finite mass keeps the old one. The lower bound keeps the division in addForce away from
// zero.
void RigidBody::setMass(float kilograms) { mass_ = clamp(finiteOr(kilograms, mass_), kLightest, kHeaviest); }

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    // Motion and stored pushes are dropped in both directions, so a body that turns dynamic starts
    // from rest.
    velocity_ = angularVelocity_ = force_ = torque_ = angularImpulse_ = {};
    if (inWorld_) updateKind();
}

void RigidBody::setUseGravity(bool use) {
    useGravity_ = use;
    disturbed_ = true;
}

void RigidBody::setDetectCollisions(bool detect) {
    // Stores the new value and compares it with the old one in a single step.
    if (detect == std::exchange(detectCollisions_, detect)) return;
    if (inWorld_) PhysicsWorld::current().colliders.markChangedUnder(object());
}

Vec3 RigidBody::centerOfMass() const {
    if (centerOfMass_) return *centerOfMass_;
    PhysicsWorld::current().colliders.refresh();
    // The simulated center is used only while the shape is current; otherwise it is worked out
    // from the solids.
    if (simulated_ && !shapeStale_) return simulated_->centerOfMass();
    return massSpreadOf(*this, solidsOf(*this)).center;
}

void RigidBody::setCenterOfMass(Vec3 local) {
    if (!isFinite(local) || local == centerOfMass_) return;
    centerOfMass_ = glm::clamp(local, -kFarthestCenter, kFarthestCenter);
    shapeStale_ = true;
}

Vec3 RigidBody::worldCenterOfMass() const { return RigidPose::of(object()).toWorld(centerOfMass()); }

bool RigidBody::accepts(Vec3 push) {
    if (kinematic_ || !isFinite(push)) return false;
    // Every accepted push marks the body as disturbed, even one of zero.
    disturbed_ = true;
    return true;
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (accepts(velocity)) velocity_ = velocity;
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (accepts(velocity)) angularVelocity_ = velocity;
}

Vec3 RigidBody::pointVelocity(Vec3 worldPoint) const {
    return velocity_ + cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (!accepts(force)) return;
    switch (mode) {
    case ForceMode::Force: force_ += force; break;
    // Multiplied by the mass so that it can share force_ with plain forces.
    case ForceMode::Acceleration: force_ += force * mass_; break;
    // An impulse of 10 N s on a 2 kg body adds 5 m/s at once.
    case ForceMode::Impulse: velocity_ += force / mass_; break;
    case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

void RigidBody::addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!accepts(force) || !isFinite(worldPoint)) return;
    addForce(force, mode);
    const bool perKg = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const bool sudden = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // The per-mass modes are scaled by the mass, since the torque is then handed on as a plain
    // force or impulse. A velocity change of 2 m/s on a 4 kg body, at right angles to an arm of
    // 0.5 m, gives 4 N m s.
    const Vec3 torque = cross(worldPoint - worldCenterOfMass(), force) * (perKg ? mass_ : 1);
    addTorque(torque, sudden ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (!accepts(torque)) return;
    switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    // Adds one physics step's worth of speed directly, with no need for the inertia.
    case ForceMode::Acceleration: angularVelocity_ += torque * Time::physicsStep(); break;
    // Becoming a speed takes the inertia, which is not at hand here, so the impulse is stored.
    case ForceMode::Impulse: angularImpulse_ += torque; break;
    case ForceMode::VelocityChange: angularVelocity_ += torque; break;
    }
}

} // namespace vantor
