#pragma once

#include "platform/physics/RigidBody.h"

namespace vantor {

/// A body as the solver sees it during one step, in world space.
struct BodyMotion {
    Vec3 center; ///< Of mass.
    Vec3 velocity;
    Vec3 angularVelocity;
    float inverseMass = 0;
    glm::mat3 inverseInertia{0};
};

/// A line along which impulses act on a body.
class ImpulseLine {
public:
    ImpulseLine() = default;
    ImpulseLine(const BodyMotion& body, Vec3 point, Vec3 direction)
        : direction_(direction), arm_(cross(point - body.center, direction)), turn_(body.inverseInertia * arm_),
          response_(body.inverseMass + dot(arm_, turn_)) {}

    float speed(const BodyMotion& body) const {
        return dot(direction_, body.velocity) + dot(arm_, body.angularVelocity);
    }
    /// The speed that an impulse of 1 N s adds.
    float response() const { return response_; }
    void push(BodyMotion& body, float impulse) const {
        body.velocity += direction_ * (impulse * body.inverseMass);
        body.angularVelocity += turn_ * impulse;
    }

private:
    Vec3 direction_;
    Vec3 arm_;
    Vec3 turn_;
    float response_ = 0;
};

/// Takes part in the solver's passes over the nearest body at or above its object, among the joints and contacts.
/// It rests while that body is kinematic. The three steps must not change the scene.
class BodyConstraint : public Component {
public:
    /// Looks the body up at its first step.
    Ref<RigidBody> body() const { return body_; }

private:
    friend class BodySimulation;
    friend class ConstraintGroup;

    virtual void prepare(BodyMotion& body, float dt) = 0;
    virtual void solve(BodyMotion& body) = 0;
    virtual void finish(const BodyMotion& body) = 0;
    void onEnable() final;
    void onDisable() final;
    void onParentChanged() final;

    Ref<RigidBody> body_;
};

} // namespace vantor
