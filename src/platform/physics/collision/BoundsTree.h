#pragma once

#include "platform/physics/BulletMath.h"
#include "platform/physics/collision/ColliderProxy.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace vantor {

/// Finds colliders by their bounds. A visitor must not change or search the same tree.
class BoundsTree {
public:
    /// Adds the proxy or follows its bounds. It can then move by `slack` metres at no cost.
    void place(ColliderProxy& proxy, float slack);
    void remove(ColliderProxy& proxy);
    void shift(Vec3 offset);
    /// Rebuilds the tree if many changes have left it lopsided.
    void tidy();

    template <class Visit> void visitInside(const Bounds& bounds, Visit&& visit) {
        const btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(bounds.min), toBullet(bounds.max));
        walk([&](const btDbvtVolume& node) { return Intersect(node, volume); }, visit);
    }

    /// The visitor may shorten `reach`.
    template <class Visit> void visitAlong(const Ray& ray, const float& reach, Visit&& visit) {
        Vec3 inverse;
        for (int axis = 0; axis < 3; ++axis) inverse[axis] = clamp(1 / ray.direction[axis], -1e20f, 1e20f);
        const auto crosses = [&](const btDbvtVolume& node) {
            const Vec3 toLow = (fromBullet(node.Mins()) - ray.origin) * inverse;
            const Vec3 toHigh = (fromBullet(node.Maxs()) - ray.origin) * inverse;
            const Vec3 enter = glm::min(toLow, toHigh);
            const Vec3 leave = glm::max(toLow, toHigh);
            return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, reach});
        };
        walk(crosses, visit);
    }

    template <class Visit> void visitAll(Visit&& visit) {
        walk([](const btDbvtVolume&) { return true; }, visit);
    }

private:
    template <class Enters, class Visit> void walk(Enters enters, Visit& visit) {
        if (!tree_.m_root) return;
        pending_.assign(1, tree_.m_root);
        while (!pending_.empty()) {
            btDbvtNode* node = pending_.back();
            pending_.pop_back();
            if (!enters(node->volume)) continue;
            if (node->isleaf()) {
                visit(*static_cast<ColliderProxy*>(node->data));
            } else {
                pending_.push_back(node->childs[0]);
                pending_.push_back(node->childs[1]);
            }
        }
    }

    btDbvt tree_;
    std::vector<btDbvtNode*> pending_;
    int wear_ = 0;
};

} // namespace vantor
