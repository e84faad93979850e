/*
 * Keeps collider proxies in a Bullet bounds tree under slightly widened boxes, counts the wear of
 * inserts and moves, and rebuilds the tree once that wear outgrows its size.
 */
#include "platform/physics/collision/BoundsTree.h"

namespace vantor {
namespace {

// Colliders arrive in order along a road, which grows one long branch; moves wear the tree far less.
constexpr int kWearOfAnInsert = 64;
constexpr int kWearAllowedPerLeaf = 16;
constexpr int kWearAlwaysAllowed = 32 * kWearOfAnInsert;
constexpr int kSmallestSplit = 4;

} // namespace

void BoundsTree::place(ColliderProxy& proxy, float slack) {
    btDbvtVolume volume = btDbvtVolume::FromMM(toBullet(proxy.bounds.min), toBullet(proxy.bounds.max));
    // The leaf's box includes the slack of an earlier call, so a small move ends here.
    if (proxy.tree == this && proxy.leaf->volume.Contain(volume)) return;
    volume.Expand({slack, slack, slack});
    if (proxy.tree == this) {
        tree_.update(proxy.leaf, volume);
        wear_ += 1;
        return;
    }
    if (proxy.tree) proxy.tree->remove(proxy);
    proxy.tree = this;
    proxy.leaf = tree_.insert(volume, &proxy);
    wear_ += kWearOfAnInsert;
}

void BoundsTree::remove(ColliderProxy& proxy) {
    tree_.remove(proxy.leaf);
    proxy.tree = nullptr;
    proxy.leaf = nullptr;
}

void BoundsTree::shift(Vec3 offset) {
    // Returning true takes the walk through every node, so inner boxes shift along with the
    // leaves.
    const auto move = [&](btDbvtVolume& volume) {
        volume = btDbvtVolume::FromMM(volume.Mins() + toBullet(offset), volume.Maxs() + toBullet(offset));
        return true;
    };
    const auto ignore = [](const ColliderProxy&) {};
    walk(move, ignore);
}

void BoundsTree::tidy() {
    // With 100 leaves the limit is 2048 + 1600 = 3648, which 57 inserts or 3648 moves reach.
    if (wear_ < kWearAlwaysAllowed + kWearAllowedPerLeaf * tree_.m_leaves) return;
    wear_ = 0;
    tree_.optimizeTopDown(kSmallestSplit);
}

} // namespace vantor
