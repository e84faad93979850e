/*
 * Sorts colliders into four bounds trees, by still or mobile and by solid or trigger. Marking only
 * queues a proxy; refresh or shift then reads its collider again, compares it with the last
 * reading, flags a body whose shape must be rebuilt and places the proxy in its tree. Searches
 * therefore see a marked change only after one of those two. Changed proxies wait in a second
 * queue for takeChanged, while ignored layers and pairs are answered by mayMeet.
 */
#include "platform/physics/collision/ColliderIndex.h"

#include "platform/physics/collision/CollisionMesh.h"
#include "platform/scene/Time.h"

namespace vantor {
namespace {

constexpr float kStillSlack = 0.02f; // m; it absorbs the rounding of an origin shift.
constexpr float kMobileSlack = 1;
constexpr float kFastestMove = 100; // m/s; anything quicker was put there, not driven.
constexpr float kLooseOnBody = 0.005f;

// The smaller id goes first, so ids 7 and 3 give {3, 7} whichever way round they come.
std::pair<std::uint64_t, std::uint64_t> keyOf(const Collider& a, const Collider& b) {
    return {std::min(a.id(), b.id()), std::max(a.id(), b.id())};
}

// Opposite quaternions are the same rotation, hence the absolute value. The limit on the dot
// product lets about half a degree of turn pass.
bool slid(const RigidPose& a, const RigidPose& b) {
    return distance(a.position, b.position) > kLooseOnBody || std::abs(dot(a.rotation, b.rotation)) < 1 - 1e-5f;
}

} // namespace

std::unique_ptr<ColliderProxy> ColliderIndex::add(Collider& collider) {
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->serial = ++lastSerial_;
    markChanged(*proxy);
    return proxy;
}

void ColliderIndex::remove(ColliderProxy& proxy) {
    if (proxy.body && !proxy.trigger) proxy.body->shapeStale_ = true;
    if (proxy.tree) proxy.tree->remove(proxy);
}

void ColliderIndex::markMoved(ColliderProxy& proxy) {
    // The flag keeps a proxy from being queued twice before it is read.
    if (!std::exchange(proxy.stale, true)) stale_.emplace_back(proxy);
}

void ColliderIndex::markChanged(ColliderProxy& proxy) {
    proxy.settingsStale = true;
    markMoved(proxy);
}

void ColliderIndex::markChangedUnder(Object& object) {
    for (const auto& collider : object.getAllInChildren<Collider>())
        if (collider->proxy()) markChanged(*collider->proxy());
}

void ColliderIndex::refresh() {
    if (stale_.empty()) return;
    for (const ProxyLink& link : stale_)
        if (ColliderProxy* proxy = link.get()) read(*proxy, false);
    stale_.clear();
    for (BoundsTree& tree : trees_) tree.tidy();
}

void ColliderIndex::shift(Vec3 offset) {
    for (BoundsTree& tree : trees_) {
        tree.shift(offset);
        // Those of kept objects have not moved with the rest, and have to be put back.
        tree.visitAll([&](ColliderProxy& proxy) { markMoved(proxy); });
    }
    // Read as shifted, so that the new poses count neither as movement nor as velocity.
    for (const ProxyLink& link : stale_)
        if (ColliderProxy* proxy = link.get()) read(*proxy, true);
    stale_.clear();
}

void ColliderIndex::readSettings(ColliderProxy& proxy) {
    const Collider& collider = *proxy.collider;
    // The old body is flagged before the link is replaced and the new one after it, because one
    // loses a solid and the other gains it.
    if (proxy.body && !proxy.trigger) proxy.body->shapeStale_ = true;
    proxy.body = RigidBody::above(collider.object());
    proxy.layer = collider.object().layer();
    proxy.trigger = collider.isTrigger();
    if (proxy.body && !proxy.trigger) proxy.body->shapeStale_ = true;
}

void ColliderIndex::noteMove(ColliderProxy& proxy, const RigidPose& before) {
    // Once set this stays set, and it makes the proxy mobile even without a body. Placing a
    // collider before its first step does not count.
    proxy.hasMoved = proxy.hasMoved || proxy.settled;
    const double now = Time::preciseNow();
    // A second move at the same instant keeps the earlier velocity, and the division below never
    // meets a zero time.
    if (now <= proxy.movedAt) return;
    const Vec3 velocity = (proxy.shape.pose.position - before.position) / float(now - proxy.movedAt);
    // Moving 0.5 m in 0.02 s gives 25 m/s; 3 m in that time gives 150 m/s, which counts as a
    // teleport and leaves zero.
    proxy.velocity = proxy.settled && length(velocity) < kFastestMove ? velocity : Vec3();
    proxy.movedAt = now;
}

void ColliderIndex::read(ColliderProxy& proxy, bool shifted) {
    proxy.stale = false;
    const bool newSettings = std::exchange(proxy.settingsStale, false);
    if (newSettings) readSettings(proxy);

    const ColliderShape before = std::exchange(proxy.shape, proxy.collider->shape());
    const bool hollow =
        proxy.shape.kind == ColliderShape::Kind::Mesh && (!proxy.shape.mesh || proxy.shape.mesh->empty());
    // Must return before boundingBox() and bounds(), which read the mesh. Outside the trees the
    // proxy is found by no search.
    if (hollow || (proxy.body && !proxy.body->detectCollisions_)) {
        if (proxy.tree) proxy.tree->remove(proxy);
        return;
    }
    // Comes before the comparisons, since the last reading was turned into a box too; otherwise an
    // untouched trigger would seem resized.
    if (proxy.trigger && proxy.shape.kind == ColliderShape::Kind::Mesh) proxy.shape = proxy.shape.boundingBox();

    const bool moved = !shifted && proxy.shape.pose != before.pose;
    const bool resized = !proxy.shape.sameSize(before);
    if (moved) noteMove(proxy, before.pose);
    if ((moved || resized || newSettings) && !std::exchange(proxy.changed, true)) changed_.emplace_back(proxy);
    if (proxy.body && !proxy.trigger && !proxy.body->isKinematic()) {
        // Compared in the body's space, so a collider that its body merely carries along causes no
        // rebuild.
        const RigidPose onBody = RigidPose::of(proxy.body->object()).toLocal(proxy.shape.pose);
        if (resized || slid(onBody, proxy.poseOnBody)) proxy.body->shapeStale_ = true;
    }

    proxy.bounds = proxy.shape.bounds();
    const bool mobile = proxy.mobile();
    // The index matches the bits of Group: a mobile trigger goes to 2 + 1 = 3, and 1 << 3 is
    // MobileTriggers.
    trees_[(mobile ? 2 : 0) + (proxy.trigger ? 1 : 0)].place(proxy, mobile ? kMobileSlack : kStillSlack);
}

// The proxies keep their changed flag, and until the caller clears it read() will not queue them
// again.
std::vector<ColliderProxy*> ColliderIndex::takeChanged() {
    std::vector<ColliderProxy*> proxies;
    proxies.reserve(changed_.size());
    for (const ProxyLink& link : changed_)
        if (ColliderProxy* proxy = link.get()) proxies.push_back(proxy);
    changed_.clear();
    return proxies;
}

void ColliderIndex::setIgnored(int layerA, int layerB, bool ignore) {
    const int layers = int(ignoredLayers_.size());
    if (layerA < 0 || layerB < 0 || layerA >= layers || layerB >= layers) return;
    // Past this test the bit is known to differ, so flipping it gives the wanted value.
    if (bool(ignoredLayers_[layerA] & layerBit(layerB)) == ignore) return;
    ignoredLayers_[layerA] ^= layerBit(layerB);
    // Both rows are kept alike, so mayMeet needs to look at only one. For a single layer a second
    // flip would undo the first.
    if (layerA != layerB) ignoredLayers_[layerB] ^= layerBit(layerA);
    for (BoundsTree& tree : trees_) {
        // Marking inside the visit is allowed because it only fills stale_ and leaves the tree
        // alone.
        tree.visitAll([&](ColliderProxy& proxy) {
            if (proxy.layer == layerA) markChanged(proxy);
        });
    }
}

void ColliderIndex::setIgnored(Collider& a, Collider& b, bool ignore) {
    if (ignore) {
        ignoredPairs_.insert(keyOf(a, b));
    } else {
        ignoredPairs_.erase(keyOf(a, b));
    }
    if (a.proxy()) markChanged(*a.proxy());
}

bool ColliderIndex::mayMeet(const ColliderProxy& a, const ColliderProxy& b) const {
    // Colliders of one body never meet each other. Two without a body do not count as sharing one.
    if (&a == &b || (a.body && a.body == b.body)) return false;
    return !(ignoredLayers_[a.layer] & layerBit(b.layer)) && !ignoredPairs_.contains(keyOf(*a.collider, *b.collider));
}

} // namespace vantor
