/*
 * Carries a RigidBody through Bullet's steps and back to its object. followTransform takes in
 * poses written by the game, updateShape renews shape and mass, beginStep hands velocities and
 * forces to Bullet, endStep reads the outcome, and showPose places the object between two steps.
 * previous_ and current_ are the ends of that blend, while shown_ is the pose last seen on the
 * object. Bullet's body sits at the centre of mass, so poses are shifted by centerOfMass_ on the
 * way in and out.
 */
#include "platform/physics/dynamics/DynamicBody.h"

#include "platform/physics/Physics.h"
#include "platform/physics/collision/ColliderIndex.h"
#include "platform/physics/dynamics/MassSpread.h"

namespace vantor {
namespace {

constexpr float kFastest = 400;      // m/s.
constexpr float kFastestSpin = 50;   // rad/s.
constexpr float kSleepSpeed = 0.05f; // m/s and rad/s.
constexpr float kReachMargin = 0.1f; // m.

// A vector whose length is infinite or NaN becomes zero, so it cannot spread through the
// simulation; 800 m/s against a limit of 400 is scaled by 0.5 and keeps its direction.
Vec3 limited(Vec3 vector, float longest) {
    const float size = length(vector);
    if (!std::isfinite(size)) return {};
    return size > longest ? vector * (longest / size) : vector;
}

} // namespace

DynamicBody::DynamicBody(RigidBody& owner, BulletWorld& bullet)
    : owner_(owner), bullet_(bullet), shape_(std::make_unique<btEmptyShape>()),
      body_(1, nullptr, shape_.get(), {1, 1, 1}), constraints_(body_, owner.constraints_), carrier_(owner.object()) {
    parts_.body = this;
    previous_ = current_ = shown_ = RigidPose::of(owner.object());
    // Makes the first updateShape build the real shape; until then the body has an empty one and a
    // placeholder mass.
    owner.shapeStale_ = true;
    body_.setUserPointer(&parts_);
    body_.setFlags(0);
    body_.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    placeBulletBody();
    bullet_.world().addRigidBody(&body_);
    bullet_.world().addConstraint(&constraints_);
}

DynamicBody::~DynamicBody() {
    bullet_.world().removeConstraint(&constraints_);
    bullet_.world().removeRigidBody(&body_);
}

void DynamicBody::findCarrier() {
    depth_ = 0;
    carrier_ = owner_.object();
    for (Ref<Object> at = owner_.object().parent(); at; at = at->parent()) {
        // Counts each ancestor, with or without a body. The last body met on the way up wins,
        // which makes it the outermost.
        ++depth_;
        if (at->get<RigidBody>()) carrier_ = at;
    }
}

bool DynamicBody::collidesWith(const ColliderProxy& other, const ColliderIndex& colliders) const {
    const bool ridesAlong = other.body && other.body->isKinematic() && other.body->object().isUnder(carrier());
    return !ridesAlong && std::ranges::any_of(parts_.colliders, [&](const ProxyLink& link) {
        const ColliderProxy* own = link.get();
        return own && colliders.mayMeet(*own, other);
    });
}

Bounds DynamicBody::reach(float dt) const {
    btVector3 low;
    btVector3 high;
    body_.getAabb(low, high);
    const Vec3 margin = abs(owner_.velocity_) * dt + kReachMargin;
    return {fromBullet(low) - margin, fromBullet(high) + margin};
}

Vec3 DynamicBody::incomingVelocity(Vec3 point) const {
    // The arm is taken from the centre of mass as it was before the step. A spin of 2 rad/s about
    // y gives a point 1 m along x an extra -2 m/s along z.
    return incomingVelocity_ + cross(incomingSpin_, point - previous_.toWorld(centerOfMass_));
}

void DynamicBody::placeBulletBody() {
    body_.setCenterOfMassTransform(toBullet(current_.toWorld(RigidPose{centerOfMass_, {}})));
}

void DynamicBody::followTransform() {
    const RigidPose pose = RigidPose::of(owner_.object());
    if (pose == shown_) return;
    // Both ends of the blend jump together, so showPose does not sweep the object across the gap.
    previous_ = current_ = shown_ = pose;
    teleported_ = true;
    placeBulletBody();
    bullet_.forgetContacts(body_);
    body_.activate();
}

void DynamicBody::showPose(float blend) {
    RigidPose pose = current_;
    if (blend < 1 && previous_ != current_) {
        pose = {lerp(previous_.position, current_.position, blend), lerp(previous_.rotation, current_.rotation, blend)};
    }
    Object& object = owner_.object();
    if (pose != RigidPose::of(object)) object.setPose(pose.position, pose.rotation);
    shown_ = RigidPose::of(object);
}

void DynamicBody::followOriginShift() {
    const RigidPose pose = RigidPose::of(owner_.object());
    const Vec3 offset = pose.position - shown_.position;
    // The object must have been shifted already. Moving both poses by one offset keeps the blend
    // going, and renewing shown_ keeps followTransform from seeing a teleport.
    previous_.position += offset;
    current_.position += offset;
    shown_ = pose;
    placeBulletBody();
}

void DynamicBody::updateShape() {
    if (std::exchange(owner_.shapeStale_, false)) rebuildShape();
    const Vec3 inertia =
        owner_.freezeRotation_ ? Vec3() : glm::max(inertiaPerKg_, owner_.leastInertiaPerKg_) * owner_.mass_;
    body_.setMassProps(owner_.mass_, toBullet(inertia));
    // setMassProps changes only the local inertia; applyForces reads the world tensor, which has
    // to be refreshed to match.
    body_.updateInertiaTensor();
}

void DynamicBody::rebuildShape() {
    const std::vector<ColliderProxy*> solids = solidsOf(owner_);
    const MassSpread spread = massSpreadOf(owner_, solids);
    centerOfMass_ = owner_.centerOfMass_.value_or(spread.center);
    inertiaPerKg_ = spread.inertiaPerKg;

    // Goes first, since the cached contacts refer to child shapes that are about to be destroyed.
    bullet_.forgetContacts(body_);
    auto compound = std::make_unique<btCompoundShape>();
    childShapes_.clear();
    parts_.colliders.clear();
    for (ColliderProxy* solid : solids) {
        solid->poseOnBody = RigidPose::of(owner_.object()).toLocal(solid->shape.pose);
        childShapes_.push_back(solid->shape.toBulletShape(true));
        parts_.colliders.emplace_back(*solid);
        const RigidPose& pose = solid->poseOnBody;
        // Bullet turns a body about its shape's origin, so children are placed from the centre of
        // mass: a collider at y 1 with the centre at 0.4 goes to 0.6.
        compound->addChildShape(toBullet(RigidPose{pose.position - centerOfMass_, pose.rotation}),
                                childShapes_.back().get());
    }
    if (solids.empty()) {
        shape_ = std::make_unique<btEmptyShape>();
    } else {
        shape_ = std::move(compound);
        applySurface(body_, solids.front()->collider->surface());
    }
    body_.setCollisionShape(shape_.get());
    placeBulletBody();
    body_.activate();
}

void DynamicBody::applyForces(float dt) {
    RigidBody& o = owner_;
    const Vec3 gravity = o.useGravity_ ? Physics::kGravity : Vec3();
    const Vec3 turn = fromBullet(body_.getInvInertiaTensorWorld() * toBullet(o.torque_ * dt + o.angularImpulse_));
    // With a drag of 0.5 and a dt of 0.02 the factor is 0.99. It stops at 0, so a huge drag halts
    // the body instead of reversing it.
    const Vec3 velocity = (o.velocity_ + (gravity + o.force_ / o.mass_) * dt) * clamp01(1 - o.drag_ * dt);
    const Vec3 spin = (o.angularVelocity_ + turn) * clamp01(1 - o.angularDrag_ * dt);
    body_.setLinearVelocity(toBullet(limited(velocity, kFastest)));
    body_.setAngularVelocity(toBullet(o.freezeRotation_ ? Vec3() : limited(spin, kFastestSpin)));
    o.force_ = o.torque_ = o.angularImpulse_ = {};
}

void DynamicBody::beginStep(float dt) {
    if (std::exchange(teleported_, false) && carrier_.get() != &owner_.object()) {
        // Whatever has been done to the carrier's motion, the joints must not have to make up for it.
        const auto carrierBody = carrier_->get<RigidBody>();
        if (carrierBody && !carrierBody->isKinematic()) {
            owner_.velocity_ = carrierBody->pointVelocity(owner_.worldCenterOfMass());
            owner_.angularVelocity_ = carrierBody->angularVelocity_;
        }
    }
    if (std::exchange(owner_.disturbed_, false) || !owner_.constraints_.empty()) body_.activate();
    previous_ = current_;
    incomingVelocity_ = owner_.velocity_;
    incomingSpin_ = owner_.angularVelocity_;
    if (body_.isActive()) applyForces(dt);
    constraints_.prepare(dt);
}

void DynamicBody::endStep() {
    owner_.velocity_ = limited(fromBullet(body_.getLinearVelocity()), kFastest);
    owner_.angularVelocity_ = limited(fromBullet(body_.getAngularVelocity()), kFastestSpin);
    if (!body_.isActive()) return;
    constraints_.finish();
    const RigidPose pose = fromBullet(body_.getCenterOfMassTransform()).toWorld(RigidPose{-centerOfMass_, {}});
    if (isFinite(pose.position)) {
        current_ = pose;
    } else {
        // A position that is not finite is thrown away, and Bullet's body returns to the last good
        // pose.
        placeBulletBody();
    }
}

} // namespace vantor
