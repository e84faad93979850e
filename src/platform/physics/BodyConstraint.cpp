/*
 * Registers a constraint with the body simulation while it is enabled, and anew when its parent
 * changes.
 */
#include "platform/physics/BodyConstraint.h"

#include "platform/physics/PhysicsWorld.h"

namespace vantor {

void BodyConstraint::onEnable() { PhysicsWorld::current().bodies.add(*this); }

void BodyConstraint::onDisable() { PhysicsWorld::current().bodies.remove(*this); }

void BodyConstraint::onParentChanged() {
    if (!running()) return;
    onDisable();
    onEnable();
}

} // namespace vantor
