#pragma once

#include "platform/physics/BodyConstraint.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace vantor {

/// Lets a body's own constraints take their turn in each pass of Bullet's solver.
class ConstraintGroup final : public btTypedConstraint {
public:
    ConstraintGroup(btRigidBody& body, const std::vector<BodyConstraint*>& members);

    void prepare(float dt);
    void finish();

    void solveConstraintObsolete(btSolverBody& body, btSolverBody&, btScalar) override;
    void getInfo1(btConstraintInfo1* info) override { *info = {0, 0}; }
    void getInfo2(btConstraintInfo2*) override {}
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    void readVelocities();

    const std::vector<BodyConstraint*>& members_;
    BodyMotion motion_;
};

} // namespace vantor
