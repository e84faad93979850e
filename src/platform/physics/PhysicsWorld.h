#pragma once

#include "platform/engine/System.h"
#include "platform/physics/collision/ColliderIndex.h"
#include "platform/physics/collision/TriggerTracker.h"
#include "platform/physics/dynamics/BodySimulation.h"

namespace vantor {

/// All the physics of the running engine. Only the physics components include this.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& current();

    ColliderIndex colliders;
    BodySimulation bodies{colliders};

private:
    void beforePhysicsStep() override;
    void simulate(float dt) override;
    void afterPhysicsSteps(float blend) override;
    void beforeOriginShift(Vec3 offset) override;
    void afterOriginShift(Vec3 offset) override;

    TriggerTracker triggers_;
};

} // namespace vantor
