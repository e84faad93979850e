#pragma once

#include "platform/scene/Object.h"

namespace vantor {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object. Writing the object's transform teleports it, and every body under it.
/// Vectors are in world space unless they say otherwise. Every setter works before and after the create step.
class RigidBody : public Component {
public:
    float mass() const;
    void setMass(float kilograms);
    /// A kinematic body goes where its transform puts it.
    bool isKinematic() const;
    void setKinematic(bool kinematic);
    bool usesGravity() const;
    void setUseGravity(bool use);
    float drag() const;
    void setDrag(float perSecond);
    float angularDrag() const;
    void setAngularDrag(float perSecond);
    void setFreezeRotation(bool freeze);
    /// Off, its colliders meet nothing, triggers included.
    void setDetectCollisions(bool detect);
    Vec3 centerOfMass() const; ///< Local. Follows the colliders until it is set.
    void setCenterOfMass(Vec3 local);
    Vec3 worldCenterOfMass() const;

    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const; ///< Radians a second.
    void setAngularVelocity(Vec3 velocity);
    Vec3 pointVelocity(Vec3 worldPoint) const;

    /// Forces last one step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
};

} // namespace vantor
