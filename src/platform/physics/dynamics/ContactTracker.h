#pragma once

#include "platform/physics/Physics.h"
#include "platform/physics/collision/ColliderProxy.h"

class btDispatcher;

namespace vantor {

/// Keeps the pairs of solid colliders that touch, and tells both sides.
class ContactTracker {
public:
    void findPairs(btDispatcher& dispatcher);
    void sendCalls() const;

private:
    /// As the first of the pair sees it.
    struct Touching : ProxyPair {
        Vec3 relativeVelocity;
        std::vector<ContactPoint> points;
    };
    void addPoint(const ColliderProxy& own, const ColliderProxy& other, ContactPoint point, Vec3 relativeVelocity);

    std::vector<Touching> pairs_;
    std::vector<Touching> before_;
};

} // namespace vantor
