#pragma once

#include "platform/scene/Object.h"

#include <optional>

namespace vantor {

class BodyConstraint;
class DynamicBody;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object. Writing the object's transform teleports it, and every body under it.
/// Vectors are in world space unless they say otherwise. Every setter works before and after the create step.
class RigidBody : public Component {
public:
    float mass() const { return mass_; }
    void setMass(float kilograms);
    /// A kinematic body goes where its transform puts it.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool usesGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    float drag() const { return drag_; }
    void setDrag(float perSecond) { drag_ = std::max(finiteOr(perSecond, 0), 0.0f); }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float perSecond) { angularDrag_ = std::max(finiteOr(perSecond, 0), 0.0f); }
    /// The least that it resists turning about each of its axes, in m2, however small its colliders are.
    void setLeastInertiaPerKg(Vec3 least) { leastInertiaPerKg_ = least; }
    void setFreezeRotation(bool freeze) { freezeRotation_ = freeze; }
    /// Off, its colliders meet nothing, triggers included.
    void setDetectCollisions(bool detect);
    Vec3 centerOfMass() const; ///< Local. Follows the colliders until it is set.
    void setCenterOfMass(Vec3 local);
    Vec3 worldCenterOfMass() const;

    Vec3 velocity() const { return velocity_; } ///< Zero while it is kinematic.
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const { return angularVelocity_; } ///< Radians a second.
    void setAngularVelocity(Vec3 velocity);
    Vec3 pointVelocity(Vec3 worldPoint) const;

    /// Forces last one step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// For the platform: the nearest enabled body at or above an object, and what acts on a body and simulates it.
    static Ref<RigidBody> above(const Object& object);
    const std::vector<BodyConstraint*>& constraints() const { return constraints_; }
    DynamicBody* simulated() const { return simulated_; }

private:
    friend class BodySimulation;
    friend class ColliderIndex;
    friend class DynamicBody;

    void onEnable() override;
    void onDisable() override;
    void onParentChanged() override;
    void updateKind();
    /// Wakes it for a push that it can take.
    bool accepts(Vec3 push);

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    std::optional<Vec3> centerOfMass_;
    Vec3 leastInertiaPerKg_;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 force_;
    Vec3 torque_;
    Vec3 angularImpulse_;
    std::vector<BodyConstraint*> constraints_;
    DynamicBody* simulated_ = nullptr;
    bool kinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = false;
    bool detectCollisions_ = true;
    bool inWorld_ = false;
    bool shapeStale_ = true;
    bool disturbed_ = false;
};

} // namespace vantor
