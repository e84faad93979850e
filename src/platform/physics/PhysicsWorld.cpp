/*
 * Drives bodies, colliders and triggers through the engine's physics steps, and makes the living
 * world reachable through current(), which is valid only between its construction and destruction.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/PhysicsSystem.h"

namespace vantor {
namespace {

PhysicsWorld* currentWorld = nullptr;

} // namespace

std::unique_ptr<System> makePhysicsSystem() { return std::make_unique<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() { currentWorld = this; }

PhysicsWorld::~PhysicsWorld() { currentWorld = nullptr; }

PhysicsWorld& PhysicsWorld::current() { return *currentWorld; }

void PhysicsWorld::beforePhysicsStep() { bodies.showPoses(1); }

void PhysicsWorld::simulate(float dt) {
    bodies.step(dt);
    // Pairs are looked for after the bodies have moved, and calls go out only when both are done.
    triggers_.findPairs(colliders);
    triggers_.sendCalls();
    bodies.sendCalls();
}

void PhysicsWorld::afterPhysicsSteps(float blend) { bodies.showPoses(blend); }

void PhysicsWorld::beforeOriginShift(Vec3) {
    // Pending transform changes are taken in before the offset is applied.
    bodies.followTransforms();
    colliders.refresh();
}

void PhysicsWorld::afterOriginShift(Vec3 offset) {
    bodies.followOriginShift(offset);
    colliders.shift(offset);
}

} // namespace vantor
