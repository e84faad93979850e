/*
 * Keeps the list of touching trigger pairs up to date and reports the differences. findPairs sets
 * the last list aside, carries over pairs whose sides are both unchanged and searches round the
 * changed colliders; sendCalls then compares the two lists. Each findPairs overwrites the older
 * list, so sendCalls has to run between two of them or changes go unreported.
 */
#include "platform/physics/collision/TriggerTracker.h"

#include "platform/physics/collision/ColliderIndex.h"
#include "platform/physics/collision/Overlaps.h"

namespace vantor {
namespace {

bool meetsThings(const ColliderProxy* proxy) { return proxy && proxy->tree; }

void tell(const ProxyLink& receiver, Touch touch, const ProxyLink& other) {
    if (!meetsThings(receiver.get())) return;
    forEachListener(*receiver.get(), [&](Object& listener) {
        // Looked up again for each listener, since an earlier one may have destroyed the other
        // collider.
        if (const ColliderProxy* proxy = other.get()) sendTrigger(listener, touch, *proxy->collider);
    });
}

} // namespace

void TriggerTracker::findPairs(ColliderIndex& colliders) {
    colliders.refresh();
    before_.swap(pairs_);
    pairs_.clear();
    const auto unchanged = [](const ColliderProxy* proxy) { return meetsThings(proxy) && !proxy->changed; };
    for (const ProxyPair& pair : before_)
        if (unchanged(pair.first.get()) && unchanged(pair.second.get())) pairs_.push_back(pair);

    const std::vector<ColliderProxy*> changed = colliders.takeChanged();
    for (const ColliderProxy* proxy : changed) {
        if (!proxy->tree) continue;
        // Each mask narrows the search: a collider that is no trigger looks only among triggers,
        // and one that is not mobile only among mobile ones.
        const int groups = (proxy->trigger ? ColliderIndex::kAll : ColliderIndex::kTriggers) &
                           (proxy->mobile() ? ColliderIndex::kAll : ColliderIndex::kMobile);
        colliders.visitInside(groups, proxy->bounds, [&](const ColliderProxy& other) {
            // Two changed colliders would find each other twice. With serials 3 and 8, the pair is
            // kept in the search from 3 and skipped in the one from 8.
            const bool foundFromItsSide = other.changed && other.serial < proxy->serial;
            if (foundFromItsSide || !colliders.mayMeet(*proxy, other)) return;
            if (overlap(proxy->shape, other.shape)) pairs_.emplace_back(*proxy, other);
        });
    }
    // The flags are cleared only after all searches, because the searches read them to avoid
    // double pairs.
    for (ColliderProxy* proxy : changed) {
        proxy->changed = false;
        proxy->settled = true;
    }
    std::ranges::sort(pairs_, {}, &ProxyPair::key);
}

void TriggerTracker::sendCalls() const {
    compareTouches(before_, pairs_, [](const ProxyPair& pair, Touch touch) {
        const ColliderProxy* first = pair.first.get();
        const ColliderProxy* second = pair.second.get();
        // A pair that ended because a side is gone or has no tree gets no call, not even for the
        // exit.
        if (!meetsThings(first) || !meetsThings(second)) return;
        // The trigger hears first: the other side may switch itself off on hearing.
        const ProxyLink& trigger = first->trigger ? pair.first : pair.second;
        const ProxyLink& visitor = first->trigger ? pair.second : pair.first;
        tell(trigger, touch, visitor);
        tell(visitor, touch, trigger);
    });
}

} // namespace vantor
