/*
 * Gives the physics tests a component that counts the trigger and contact calls sent to its
 * object, and helpers that build an object, give it a body and join the two into a crate of side
 * 1. The counts add up until a test sets them back.
 */
#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "support/EngineTest.h"
#include "support/Ground.h"

namespace vantor {

/// Notes the trigger and contact calls that reach its object.
class TouchLog : public Component {
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;
    int contactExits = 0;
    std::vector<Contact> contacts;
    std::function<void(Collider&)> whenEntered;

private:
    void onTriggerEnter(Collider& other) override {
        // Counted before the callback runs, since that callback may destroy objects in the middle
        // of the call.
        ++enters;
        if (whenEntered) whenEntered(other);
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider&) override { ++exits; }
    void onContactEnter(const Contact& contact) override { contacts.push_back(contact); }
    void onContactExit(const Contact&) override { ++contactExits; }
};

inline Object& objectAt(Vec3 position) {
    Object& object = Object::create("thing");
    object.setPosition(position);
    return object;
}

inline RigidBody& addBody(Object& object, float mass = 1, bool gravity = true) {
    auto& body = object.add<RigidBody>();
    body.setMass(mass);
    body.setUseGravity(gravity);
    return body;
}

inline RigidBody& addCrate(Vec3 position, float mass = 1, bool gravity = true) {
    Object& crate = objectAt(position);
    addBox(crate, Vec3(1));
    return addBody(crate, mass, gravity);
}

} // namespace vantor
