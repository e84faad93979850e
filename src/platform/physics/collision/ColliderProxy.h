#pragma once

#include "platform/physics/RigidBody.h"
#include "platform/physics/collision/ColliderShape.h"

struct btDbvtNode;

namespace vantor {

class BoundsTree;

/// What the physics knows of a collider, from its enable to its disable.
struct ColliderProxy {
    Collider* collider = nullptr;
    std::uint64_t serial = 0; ///< Rises with every enable: a repeatable order, and a new identity.
    Ref<RigidBody> body;
    ColliderShape shape;
    Bounds bounds;
    RigidPose poseOnBody; ///< As its body's shape was last built.
    int layer = 0;
    bool trigger = false;

    bool stale = false;        ///< Waits to be read from its collider.
    bool settingsStale = true; ///< More than its pose has to be read.
    bool changed = false;      ///< Since the last search for trigger pairs.
    bool settled = false;      ///< Has lived through a step: before that, moving it is only placing it.
    bool hasMoved = false;
    Vec3 velocity; ///< Guessed from its last move, for the contacts of kinematic bodies.
    double movedAt = 0;

    BoundsTree* tree = nullptr; ///< None while it meets nothing.
    btDbvtNode* leaf = nullptr;

    bool mobile() const { return hasMoved || body; }
};

/// A link to a proxy that reads as empty once the collider has been switched off, even if it is on again.
class ProxyLink {
public:
    explicit ProxyLink(const ColliderProxy& proxy) : collider_(proxy.collider), serial_(proxy.serial) {}

    ColliderProxy* get() const {
        ColliderProxy* proxy = collider_ ? collider_.get()->proxy() : nullptr;
        return proxy && proxy->serial == serial_ ? proxy : nullptr;
    }
    std::uint64_t serial() const { return serial_; }

private:
    Ref<Collider> collider_;
    std::uint64_t serial_;
};

/// Two colliders that touch, in a repeatable order.
struct ProxyPair {
    ProxyLink first;
    ProxyLink second;

    ProxyPair(const ColliderProxy& a, const ColliderProxy& b)
        : first(a.serial < b.serial ? a : b), second(a.serial < b.serial ? b : a) {}
    std::pair<std::uint64_t, std::uint64_t> key() const { return {first.serial(), second.serial()}; }
};

/// Walks two lists sorted by `key()`, calling `visit(item, touch)` for what is new, what stays and what has gone.
template <class Item, class Visit>
void compareTouches(const std::vector<Item>& before, const std::vector<Item>& now, Visit visit) {
    auto old = before.begin();
    for (const Item& item : now) {
        for (; old != before.end() && old->key() < item.key(); ++old) visit(*old, Touch::Exit);
        const bool stays = old != before.end() && old->key() == item.key();
        if (stays) ++old;
        visit(item, stays ? Touch::Stay : Touch::Enter);
    }
    for (; old != before.end(); ++old) visit(*old, Touch::Exit);
}

/// Calls `send(object)` for a collider's object and for that of its body. The first call may destroy either.
template <class Send> void forEachListener(const ColliderProxy& proxy, Send send) {
    const Ref<Object> own = proxy.collider->object();
    const Ref<Object> ofBody = proxy.body ? Ref<Object>(proxy.body->object()) : nullptr;
    const bool distinct = own != ofBody;
    send(*own);
    if (distinct && ofBody) send(*ofBody);
}

} // namespace vantor
