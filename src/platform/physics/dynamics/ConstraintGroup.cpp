/*
 * Presents a body's own constraints to Bullet as one constraint without solver rows, so that
 * Bullet merely calls it in each pass. prepare runs before the step, solveConstraintObsolete
 * during it and finish after it. All three hand the members the same motion_, so each member sees
 * what the ones before it have changed.
 */
#include "platform/physics/dynamics/ConstraintGroup.h"

#include "platform/physics/BulletMath.h"

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>

namespace vantor {

// The list is kept by reference: constraints bound later join in, and the vector must outlive the
// group.
ConstraintGroup::ConstraintGroup(btRigidBody& body, const std::vector<BodyConstraint*>& members)
    : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, body), members_(members) {}

void ConstraintGroup::readVelocities() {
    motion_.velocity = fromBullet(m_rbA.getLinearVelocity());
    motion_.angularVelocity = fromBullet(m_rbA.getAngularVelocity());
}

void ConstraintGroup::prepare(float dt) {
    setEnabled(!members_.empty());
    if (members_.empty()) return;
    const btMatrix3x3& inverseInertia = m_rbA.getInvInertiaTensorWorld();
    motion_.center = fromBullet(m_rbA.getCenterOfMassPosition());
    motion_.inverseMass = m_rbA.getInvMass();
    // Bullet gives rows, but the tensor is symmetric, so rows and columns are the same.
    motion_.inverseInertia = {fromBullet(inverseInertia[0]), fromBullet(inverseInertia[1]),
                              fromBullet(inverseInertia[2])};
    readVelocities();
    for (BodyConstraint* member : members_) member->prepare(motion_, dt);
    m_rbA.setLinearVelocity(toBullet(motion_.velocity));
    m_rbA.setAngularVelocity(toBullet(motion_.angularVelocity));
}

void ConstraintGroup::solveConstraintObsolete(btSolverBody& body, btSolverBody&, btScalar) {
    motion_.velocity = fromBullet(body.m_linearVelocity + body.m_deltaLinearVelocity);
    motion_.angularVelocity = fromBullet(body.m_angularVelocity + body.m_deltaAngularVelocity);
    for (BodyConstraint* member : members_) member->solve(motion_);
    // Bullet keeps the starting velocity and the change apart, and only the change may be written.
    // With 3 at the start and a change of 1, members see 4; if they make it 2.5, the change
    // becomes -0.5.
    body.m_deltaLinearVelocity = toBullet(motion_.velocity) - body.m_linearVelocity;
    body.m_deltaAngularVelocity = toBullet(motion_.angularVelocity) - body.m_angularVelocity;
}

void ConstraintGroup::finish() {
    readVelocities();
    for (BodyConstraint* member : members_) member->finish(motion_);
}

} // namespace vantor
