#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/RigidPose.h"

#include <optional>

namespace vantor {

struct ContactPoint {
    Vec3 point;
    Vec3 normal; ///< From the other collider towards the receiver.
};

struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 relativeVelocity; ///< The other's, less the receiver's, before the impact.
    std::vector<ContactPoint> points;
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see transforms written earlier in the frame, and answer in a repeatable order.
namespace Physics {

inline constexpr LayerMask kDefaultRayLayers = ~layerBit(kIgnoreRaysLayer);
inline const Vec3 kGravity{0, -9.81f, 0};
enum class Triggers { Hit, Ignore };

/// The nearest hit. Skips any collider that holds the ray's origin.
std::optional<RayHit> raycast(Ray ray, float maxDistance, LayerMask layers = kDefaultRayLayers,
                              Triggers triggers = Triggers::Hit);
/// The nearest solid collider that belongs to no body, on any layer: what a wheel rolls on.
std::optional<RayHit> raycastGround(Ray ray, float maxDistance);
/// Nearest first.
std::vector<RayHit> raycastAll(Ray ray, float maxDistance, LayerMask layers = kDefaultRayLayers,
                               Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);
/// Whether a solid collider that belongs to no body, on any layer, reaches into the box: what a vehicle set down there
/// would rest on.
bool groundOverlaps(const RigidPose& box, Vec3 halfSize);

void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

} // namespace Physics
} // namespace vantor
