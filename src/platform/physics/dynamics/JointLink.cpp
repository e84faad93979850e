/*
 * Keeps one Bullet six-axis spring constraint in line with a Joint. Each beginStep finds the
 * bodies for both ends, makes the constraint again if either has changed, and writes the joint's
 * present limits, springs and motors into it. endStep then reads the angles and the load, and
 * reports a break without releasing anything itself. restPose_ holds where the two ends stood when
 * they were first joined, and the limits are measured from there.
 */
#include "platform/physics/dynamics/JointLink.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/dynamics/DynamicBody.h"

namespace vantor {
namespace {

constexpr float kErrorCorrection = 0.5f; // Of the gap in a joint, closed in each step.
constexpr float kStiffest = 1e9f;
constexpr float kFarthestAnchor = 1000;
constexpr int kAngular = 3; // Bullet numbers the three linear axes first.

float usable(float value) { return clamp(finiteOr(value, 0), -kStiffest, kStiffest); }

} // namespace

JointLink::JointLink(Joint& joint, BulletWorld& bullet)
    : joint_(joint), bullet_(bullet), standIn_(0, nullptr, nullptr) {}

void JointLink::release() {
    if (!constraint_) return;
    // A sleeping body that the joint held up would otherwise stay hanging once the constraint is
    // gone.
    constraint_->getRigidBodyA().activate();
    constraint_->getRigidBodyB().activate();
    bullet_.world().removeConstraint(constraint_.get());
    constraint_.reset();
}

void JointLink::releaseIfHolding(const btRigidBody& body) {
    if (constraint_ && (&constraint_->getRigidBodyA() == &body || &constraint_->getRigidBodyB() == &body)) release();
}

void JointLink::shiftOrigin(Vec3 offset) {
    // Only a rest pose against the world is in world coordinates; one against a body is relative
    // and does not change when the origin moves.
    if (restPose_ && connectedId_ == 0 && !joint_.object().keptAcrossScenes()) restPose_->position += offset;
}

JointLink::End JointLink::endFor(const Ref<RigidBody>& body) {
    if (DynamicBody* dynamic = body ? body->simulated() : nullptr)
        return {&dynamic->bulletBody(), dynamic->centerOfMass()};
    standIn_.setCenterOfMassTransform(toBullet(body ? RigidPose::of(body->object()) : RigidPose()));
    return {&standIn_, {}};
}

void JointLink::beginStep() {
    if (!own_) own_ = joint_.object().get<RigidBody>();
    const Ref<RigidBody>& connected = joint_.connectedBody;
    if (!own_ || own_ == connected) return release();

    const std::uint64_t connectedId = connected ? connected->id() : 0;
    // A new partner means a new rest pose, taken from where both objects are now.
    if (!restPose_ || connectedId != connectedId_) {
        restPose_ =
            (connected ? RigidPose::of(connected->object()) : RigidPose()).toLocal(RigidPose::of(joint_.object()));
        connectedId_ = connectedId;
    }

    const End a = endFor(own_);
    const End b = endFor(connected);
    // A Bullet constraint is bound to its two bodies for life, so a body that turns kinematic or
    // simulated needs a new one.
    if (constraint_ && (&constraint_->getRigidBodyA() != a.body || &constraint_->getRigidBodyB() != b.body)) release();
    if (a.body == b.body) return;

    const JointAxes axes = joint_.axes();
    const Vec3 anchor = isFinite(joint_.anchor) ? glm::clamp(joint_.anchor, -kFarthestAnchor, kFarthestAnchor) : Vec3();
    const RigidPose frame{anchor * joint_.object().worldScale(), axes.frame};
    // Bullet wants frames relative to the centre of mass: an anchor at y 1 with the centre at 0.4
    // becomes 0.6.
    const btTransform inA = toBullet(RigidPose{a.centerOfMass, {}}.toLocal(frame));
    const btTransform inB = toBullet(RigidPose{b.centerOfMass, {}}.toLocal(restPose_->toWorld(frame)));
    if (!constraint_) {
        // The middle axis of the order is the one that cannot pass a right angle.
        const RotateOrder order = axes.turnsMostAboutX ? RO_XYZ : RO_ZXY;
        constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*a.body, *b.body, inA, inB, order);
        constraint_->setJointFeedback(&feedback_);
        bullet_.world().addConstraint(constraint_.get(), true);
    }
    constraint_->setFrames(inA, inB);
    configure(axes);
    a.body->activate();
    b.body->activate();
}

void JointLink::configure(const JointAxes& axes) {
    for (int i = 0; i < 2 * kAngular; ++i) {
        const bool angular = i >= kAngular;
        const JointAxes::Axis& axis = angular ? axes.angular[i - kAngular] : axes.linear[i];
        // Bullet measures the connected end's travel, but this end's turn.
        const float unit = angular ? kDegToRad : -1;
        const float low = usable(axis.low) * unit;
        const float high = usable(axis.high) * unit;
        // The sign of the linear unit swaps the ends: limits of -1 and 2 become 1 and -2, so they
        // are passed as -2 and 1 to keep the lower first.
        constraint_->setLimit(i, angular ? low : high, angular ? high : low);
        constraint_->setParam(BT_CONSTRAINT_STOP_ERP, kErrorCorrection, i);

        // The limit alone holds a locked axis, so its spring and motor are switched off.
        const bool locked = low == high;
        constraint_->enableSpring(i, !locked && (axis.spring.spring > 0 || axis.spring.damper > 0));
        constraint_->setStiffness(i, clamp(axis.spring.spring, 0, kStiffest));
        constraint_->setDamping(i, clamp(axis.spring.damper, 0, kStiffest));
        constraint_->setEquilibriumPoint(i, usable(axis.target) * unit);
        constraint_->enableMotor(i, !locked && axis.motorForce > 0);
        constraint_->setTargetVelocity(i, usable(axis.motorSpeed) * unit);
        constraint_->setMaxMotorForce(i, clamp(axis.motorForce, 0, kStiffest));
    }
}

bool JointLink::endStep() {
    if (!constraint_) return false;
    // The solver has moved the bodies since the frames were last worked out, so the angles and the
    // anchor need this first.
    constraint_->calculateTransforms();
    joint_.angles_ = Vec3(constraint_->getAngle(0), constraint_->getAngle(1), constraint_->getAngle(2)) * kRadToDeg;
    // Bullet gives the torque about the centre of mass; the joint bears it about its anchor.
    const btVector3 arm =
        constraint_->getCalculatedTransformA().getOrigin() - constraint_->getRigidBodyA().getCenterOfMassPosition();
    // A force of 10 along y on an arm of 1 m along x makes 10 about z; if that is the whole
    // torque, the anchor bears none.
    const btVector3 torque = feedback_.m_appliedTorqueBodyA - arm.cross(feedback_.m_appliedForceBodyA);
    return feedback_.m_appliedForceBodyA.length() > joint_.breakForce || torque.length() > joint_.breakTorque;
}

} // namespace vantor
