/*
 * Keeps switched-off objects in a queue: returned ones join the back and are taken from the front,
 * so the longest idle is reused first.
 */
#include "traffic/pools/TrafficPool.h"

#include <algorithm>

namespace vantor {

void TrafficPool::fill(int count, const std::function<Ref<Object>()>& make) {
    waiting_.clear();
    // Must be set before the loop, because put() queues nothing while the pool is not in use.
    inUse_ = count > 0;
    for (int i = 0; i < count; ++i) {
        if (const Ref<Object> made = make()) put(*made);
    }
    filled_ = size();
}

Ref<Object> TrafficPool::take() {
    if (waiting_.empty()) return {};
    const Ref<Object> front = waiting_.front();
    waiting_.pop_front();
    return front;
}

void TrafficPool::put(Object& object) {
    if (inUse_ && std::ranges::find(waiting_, Ref<Object>(object)) == waiting_.end()) waiting_.emplace_back(object);
    object.setActive(false);
}

// Destroys only what is queued. An object handed out earlier and returned afterwards is just
// switched off, as the pool is no longer in use.
void TrafficPool::destroyAll() {
    for (const Ref<Object>& object : waiting_) {
        if (object) object->destroy();
    }
    *this = {};
}

} // namespace vantor
