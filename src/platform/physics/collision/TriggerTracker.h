#pragma once

#include "platform/physics/collision/ColliderProxy.h"

namespace vantor {

class ColliderIndex;

/// Keeps the pairs in which a trigger touches something, and tells both sides. Only colliders that have changed are
/// searched round: a pair in which neither has changed still holds.
class TriggerTracker {
public:
    void findPairs(ColliderIndex& colliders);
    void sendCalls() const;

private:
    std::vector<ProxyPair> pairs_;
    std::vector<ProxyPair> before_;
};

} // namespace vantor
