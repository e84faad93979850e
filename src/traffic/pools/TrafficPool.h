#pragma once

#include "platform/scene/Object.h"

#include <deque>

namespace vantor {

/// A queue of objects that are switched off, ready to be placed. It does not track those that it has handed out.
class TrafficPool {
public:
    /// Starts afresh with up to `count` objects; a failed `make` only leaves the pool shorter.
    void fill(int count, const std::function<Ref<Object>()>& make);
    /// Empty when there is nothing to take.
    Ref<Object> take();
    /// Switches the object off, and queues it unless it is queued already or the pool is not in use.
    void put(Object& object);
    void destroyAll();

    int size() const { return int(waiting_.size()); }
    /// How many it was filled with.
    int filled() const { return filled_; }

private:
    std::deque<Ref<Object>> waiting_;
    int filled_ = 0;
    bool inUse_ = false;
};

} // namespace vantor
