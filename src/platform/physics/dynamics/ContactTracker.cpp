/*
 * Turns Bullet's contact points into one record for each pair of touching colliders and tells both
 * sides what began, lasted or ended. findPairs sets the last list aside and builds a new one from
 * the manifolds, with addPoint bringing every point to the pair's own order of sides. sendCalls
 * compares the two lists, so it belongs after each findPairs.
 */
#include "platform/physics/dynamics/ContactTracker.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/dynamics/DynamicBody.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

constexpr float kTouchingGap = 0.01f;    // m.
constexpr double kMoveRemembered = 0.15; // s.

const ColliderProxy* colliderOf(const SolidParts& parts, int childIndex) {
    if (parts.colliders.empty()) return nullptr;
    // Only a body's index is read as a child of its compound. On an obstacle it may be a
    // triangle's number, so 57 on a wall still gives the first collider.
    const bool namesChild = parts.body && childIndex >= 0 && childIndex < int(parts.colliders.size());
    return parts.colliders[namesChild ? childIndex : 0].get();
}

Vec3 velocityOf(const SolidParts& parts, const ColliderProxy& proxy, Vec3 point) {
    if (parts.body) return parts.body->incomingVelocity(point);
    // An obstacle's velocity counts only for a short time after it moved: 0.2 s later it is taken
    // as standing still.
    return Time::preciseNow() - proxy.movedAt < kMoveRemembered ? proxy.velocity : Vec3();
}

void tell(const ProxyLink& receiver, Touch touch, const Contact& contact) {
    if (const ColliderProxy* proxy = receiver.get()) {
        forEachListener(*proxy, [&](Object& listener) {
            // Checked for each listener, since an earlier one may have destroyed either collider.
            if (contact.own && contact.other) sendContact(listener, touch, contact);
        });
    }
}

} // namespace

void ContactTracker::findPairs(btDispatcher& dispatcher) {
    before_.swap(pairs_);
    pairs_.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const SolidParts& partsA = SolidParts::of(*manifold.getBody0());
        const SolidParts& partsB = SolidParts::of(*manifold.getBody1());
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& found = manifold.getContactPoint(i);
            const ColliderProxy* a = colliderOf(partsA, found.m_index0);
            const ColliderProxy* b = colliderOf(partsB, found.m_index1);
            // Bullet also keeps points that are merely close. A gap of 0.02 counts only if the
            // solver pushed there; one of 0.005 counts anyway.
            if (!a || !b || (found.getDistance() > kTouchingGap && found.getAppliedImpulse() <= 0)) continue;
            const Vec3 point = fromBullet(found.getPositionWorldOnB());
            addPoint(*a, *b, {point, fromBullet(found.m_normalWorldOnB)},
                     velocityOf(partsB, *b, point) - velocityOf(partsA, *a, point));
        }
    }
    // Points were added in manifold order, while compareTouches is given both lists sorted by key.
    std::ranges::sort(pairs_, {}, &ProxyPair::key);
}

void ContactTracker::addPoint(const ColliderProxy& own, const ColliderProxy& other, ContactPoint point,
                              Vec3 relativeVelocity) {
    const ProxyPair pair(own, other);
    // The pair may hold the two the other way round. Normal and relative velocity are seen from
    // the first side, so both are negated when `own` is the second.
    const float side = pair.first.serial() == own.serial ? 1 : -1;
    auto touching = std::ranges::find(pairs_, pair.key(), &ProxyPair::key);
    // Several manifolds can add to one pair. The relative velocity is that of the first point
    // found; later ones add only their point.
    if (touching == pairs_.end()) touching = pairs_.insert(touching, Touching{pair, relativeVelocity * side});
    touching->points.push_back({point.point, point.normal * side});
}

void ContactTracker::sendCalls() const {
    compareTouches(before_, pairs_, [](const Touching& pair, Touch touch) {
        if (!pair.first.get() || !pair.second.get()) return;
        Contact contact{pair.first.get()->collider, pair.second.get()->collider, pair.relativeVelocity};
        if (touch != Touch::Exit) contact.points = pair.points;
        tell(pair.first, touch, contact);

        // The second side gets the mirrored view: colliders swapped, velocity and normals
        // reversed.
        std::swap(contact.own, contact.other);
        contact.relativeVelocity *= -1.0f;
        for (ContactPoint& point : contact.points) point.normal *= -1.0f;
        tell(pair.second, touch, contact);
    });
}

} // namespace vantor
