/*
 * Runs the dynamic bodies through Bullet, one fixed sequence per step. What the game wrote to the
 * transforms is taken up first, then waiting constraints are bound, nearby obstacles gathered, and
 * joints and bodies prepared. After Bullet's step the results go back to the bodies, contacts are
 * collected and broken joints dropped. Bodies are kept sorted by depth, so the loops reach an
 * outer body before those within it.
 */
#include "platform/physics/dynamics/BodySimulation.h"

#include "platform/physics/collision/ColliderIndex.h"

namespace vantor {

// Members are destroyed in reverse order of declaration, so joints and bodies go while the Bullet
// world they were built with still stands.
BodySimulation::BodySimulation(ColliderIndex& colliders)
    : colliders_(colliders), bullet_(colliders), obstacles_(bullet_) {}

DynamicBody& BodySimulation::add(RigidBody& body) {
    treeChanged_ = true;
    // Each body has its own allocation, so the reference stays valid while the vector grows or is
    // sorted, until remove is called.
    return *bodies_.emplace_back(std::make_unique<DynamicBody>(body, bullet_));
}

void BodySimulation::remove(DynamicBody& body) {
    // Joints let go first, while the Bullet body still exists.
    for (const auto& joint : joints_) joint->releaseIfHolding(body.bulletBody());
    std::erase_if(bodies_, [&](const auto& each) { return each.get() == &body; });
    // Whatever rested on it has to fall.
    for (const auto& other : bodies_) other->bulletBody().activate();
}

void BodySimulation::add(Joint& joint) { joints_.push_back(std::make_unique<JointLink>(joint, bullet_)); }

void BodySimulation::remove(Joint& joint) {
    std::erase_if(joints_, [&](const auto& link) { return &link->joint() == &joint; });
}

void BodySimulation::add(BodyConstraint& constraint) { unbound_.push_back(&constraint); }

void BodySimulation::remove(BodyConstraint& constraint) {
    // body_ tells which list holds the constraint: that of its body once bound, the waiting list
    // before.
    std::erase(constraint.body_ ? constraint.body_->constraints_ : unbound_, &constraint);
    constraint.body_ = nullptr;
}

void BodySimulation::bindConstraints() {
    // Returning true takes the constraint off the waiting list, either because it is destroyed or
    // because it has found its body. One with no body yet stays and is tried again in the next
    // step.
    std::erase_if(unbound_, [](BodyConstraint* constraint) {
        if (constraint->destroyed() || constraint->object().destroyed()) return true;
        constraint->body_ = RigidBody::above(constraint->object());
        if (constraint->body_) constraint->body_->constraints_.push_back(constraint);
        return bool(constraint->body_);
    });
}

void BodySimulation::followTree() {
    if (!std::exchange(treeChanged_, false)) return;
    for (const auto& body : bodies_) body->findCarrier();
    std::ranges::stable_sort(bodies_, {}, &DynamicBody::depth);
}

void BodySimulation::followTransforms() {
    followTree();
    for (const auto& body : bodies_) body->followTransform();
}

void BodySimulation::showPoses(float blend) {
    followTransforms();
    for (const auto& body : bodies_) body->showPose(blend);
}

void BodySimulation::followOriginShift(Vec3 offset) {
    for (const auto& body : bodies_) body->followOriginShift();
    for (const auto& joint : joints_) joint->shiftOrigin(offset);
}

void BodySimulation::step(float dt) {
    followTransforms();
    // Refreshed after the transforms are followed and before obstacles are gathered, so the search
    // sees the current places.
    colliders_.refresh();
    bindConstraints();
    for (const auto& body : bodies_) {
        body->updateShape();
        obstacles_.gatherFor(*body, colliders_, dt);
    }
    obstacles_.dropUnused();
    for (const auto& joint : joints_) joint->beginStep();
    for (const auto& body : bodies_) body->beginStep(dt);

    // With 0 substeps Bullet advances by exactly dt in one go, without its own clock or
    // interpolation.
    bullet_.world().stepSimulation(dt, 0);

    for (const auto& body : bodies_) body->endStep();
    for (const auto& body : bodies_) body->showPose(1);
    contacts_.findPairs(*bullet_.world().getDispatcher());
    std::erase_if(joints_, [](const auto& link) {
        const bool broken = link->endStep();
        if (broken) link->joint().destroy();
        return broken;
    });
}

} // namespace vantor
