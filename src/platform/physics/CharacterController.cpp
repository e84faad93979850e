/*
 * Moves a capsule through solid colliders by advancing it in short strides and pushing it out of
 * whatever it sinks into. The move works on a copy of the collider's shape and writes the object's
 * position once, at the end. Each push is chosen by the slope of the surface met, which also
 * decides the side reported as blocked. Falling is added on top and relies on the grounded state
 * left by the previous move.
 */
#include "platform/physics/CharacterController.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/collision/Overlaps.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

constexpr int kMostStrides = 256;
constexpr int kPushesPerStride = 4;
constexpr float kCeilingSlope = -0.5f;  // A normal's y.
constexpr float kSkin = 0.0005f;        // m; a shallower touch is no obstacle.
constexpr float kGroundingSpeed = 0.5f; // m/s; it keeps the soles on a gentle downward slope.

std::optional<Intrusion> deepestIntrusion(const ColliderProxy& walker, const ColliderShape& capsule) {
    ColliderIndex& colliders = PhysicsWorld::current().colliders;
    std::optional<Intrusion> deepest;
    colliders.visitInside(ColliderIndex::kSolids, capsule.bounds(), [&](const ColliderProxy& other) {
        // Colliders under the walker's own object are skipped, so what it carries cannot block it.
        if (!colliders.mayMeet(walker, other) || other.collider->object().isUnder(walker.collider->object())) return;
        for (const Intrusion& intrusion : intrusions(capsule, other.shape))
            if (intrusion.depth > (deepest ? deepest->depth : kSkin)) deepest = intrusion;
    });
    return deepest;
}

} // namespace

CharacterController::Blocked CharacterController::move(Vec3 displacement) {
    Blocked blocked;
    // While disabled there is no proxy; then, as with a non-finite displacement, the grounded
    // state and velocity keep their old values.
    if (!proxy() || !isFinite(displacement)) return blocked;
    PhysicsWorld::current().colliders.refresh();
    ColliderShape capsule = proxy()->shape;
    const Vec3 start = capsule.pose.position;

    // Strides shorter than its radius cannot carry it through anything.
    const int strides = int(clamp(std::ceil(length(displacement) / (0.25f * capsule.radius)), 1, kMostStrides));
    // With a radius of 0.4 m, a move of 0.35 m takes 4 strides of at most 0.1 m. A zero
    // displacement still gets one stride, so overlaps are resolved and the grounded state is
    // renewed.
    for (int stride = 0; stride < strides; ++stride) {
        capsule.pose.position += displacement / float(strides);
        // A push clears only the deepest intrusion and may press into another, so the search is
        // repeated.
        for (int push = 0; push < kPushesPerStride; ++push) {
            const auto intrusion = deepestIntrusion(*proxy(), capsule);
            if (!intrusion) break;
            capsule.pose.position += wayOut(*intrusion, capsule.bounds().min.y, blocked);
        }
    }

    const Vec3 moved = capsule.pose.position - start;
    // The offset is added because the capsule's center may differ from the object's position.
    object().setPosition(object().position() + moved);
    grounded_ = blocked.below;
    velocity_ = Time::delta() > 0 ? moved / Time::delta() : Vec3();
    return blocked;
}

Vec3 CharacterController::wayOut(const Intrusion& intrusion, float soles, Blocked& blocked) const {
    constexpr float kLeastRise = 0.2f;
    const Vec3 normal = intrusion.normal == Vec3() ? kUp : intrusion.normal;
    const float walkable = std::max(std::cos(slopeLimit * kDegToRad), kLeastRise);
    if (normal.y < kCeilingSlope) {
        blocked.above = true;
        return normal * intrusion.depth;
    }
    if (normal.y >= walkable || (normal.y > 0 && isStep(intrusion, soles, walkable))) {
        blocked.below = true;
        // Lifting straight up instead of along the normal avoids sliding downhill. At a normal.y
        // of 0.8, a depth of 0.1 m lifts by 0.125 m; the floor on the divisor limits the lift to
        // five times the depth.
        return kUp * (intrusion.depth / std::max(normal.y, kLeastRise));
    }
    blocked.sides = true;
    const Vec3 level{normal.x, 0, normal.z};
    // The push stays level, so it must be longer than the depth: with a level part of 0.8, a depth
    // of 0.1 m needs 0.125 m.
    return level * (intrusion.depth / squaredLength(level));
}

bool CharacterController::isStep(const Intrusion& intrusion, float soles, float walkable) const {
    // A low edge with level ground just behind it, as opposed to the foot of a steep bank.
    constexpr float kProbe = 0.02f;
    const Vec3 behind = intrusion.point - normalized(Vec3(intrusion.normal.x, 0, intrusion.normal.z)) * kProbe;
    const Vec3 from{behind.x, soles + stepOffset + kProbe, behind.z};
    // Hits come nearest first, so the first one that is not this capsule decides.
    for (const RayHit& hit :
         Physics::raycastAll({from, -kUp}, stepOffset + kProbe, kAllLayers, Physics::Triggers::Ignore))
        if (hit.collider.get() != this) return hit.normal.y >= walkable && hit.point.y >= intrusion.point.y - kProbe;
    return false;
}

bool CharacterController::simpleMove(Vec3 velocity) {
    const float dt = Time::delta();
    // On the ground the fall restarts from the grounding speed each frame instead of building up.
    fallSpeed_ = (grounded_ ? kGroundingSpeed : fallSpeed_) - Physics::kGravity.y * dt;
    return move(Vec3(velocity.x, -fallSpeed_, velocity.z) * dt).below;
}

} // namespace vantor
