#pragma once

#include "platform/physics/collision/BoundsTree.h"

#include <array>
#include <set>

namespace vantor {

/// Every enabled collider, by place. A collider that nobody touches costs nothing in a step.
class ColliderIndex {
public:
    /// The kinds of collider, as bits to search by.
    enum Group { StillSolids = 1, StillTriggers = 2, MobileSolids = 4, MobileTriggers = 8 };
    static constexpr int kSolids = StillSolids | MobileSolids;
    static constexpr int kTriggers = StillTriggers | MobileTriggers;
    static constexpr int kMobile = MobileSolids | MobileTriggers;
    static constexpr int kAll = kSolids | kTriggers;

    std::unique_ptr<ColliderProxy> add(Collider& collider);
    void remove(ColliderProxy& proxy);
    void markMoved(ColliderProxy& proxy);
    void markChanged(ColliderProxy& proxy);
    /// After a body has come, gone or changed its kind.
    void markChangedUnder(Object& object);
    /// Reads whatever was marked. Call it before a search.
    void refresh();
    /// Follows an origin shift, which is no movement.
    void shift(Vec3 offset);
    /// The colliders that have changed since the last call.
    std::vector<ColliderProxy*> takeChanged();

    void setIgnored(int layerA, int layerB, bool ignore);
    void setIgnored(Collider& a, Collider& b, bool ignore);
    bool mayMeet(const ColliderProxy& a, const ColliderProxy& b) const;

    template <class Visit> void visitInside(int groups, const Bounds& bounds, Visit visit) {
        const auto ifTouching = [&](ColliderProxy& proxy) {
            if (all(lessThanEqual(proxy.bounds.min, bounds.max)) && all(lessThanEqual(bounds.min, proxy.bounds.max))) {
                visit(proxy);
            }
        };
        for (std::size_t i = 0; i < trees_.size(); ++i)
            if (groups & (1 << i)) trees_[i].visitInside(bounds, ifTouching);
    }
    template <class Visit> void visitAlong(int groups, const Ray& ray, const float& reach, Visit visit) {
        for (std::size_t i = 0; i < trees_.size(); ++i)
            if (groups & (1 << i)) trees_[i].visitAlong(ray, reach, visit);
    }

private:
    void read(ColliderProxy& proxy, bool shifted);
    void readSettings(ColliderProxy& proxy);
    void noteMove(ColliderProxy& proxy, const RigidPose& before);

    std::array<BoundsTree, 4> trees_; ///< In the order of the groups.
    std::vector<ProxyLink> stale_;
    std::vector<ProxyLink> changed_;
    std::array<LayerMask, 32> ignoredLayers_{};
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs_;
    std::uint64_t lastSerial_ = 0;
};

} // namespace vantor
