#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// Rides on the bus and counts what it touches: traffic, and cars that stand at the roadside. Each touch is logged.
class Knocks : public Component {
public:
    int traffic = 0;       ///< Traffic that was moving when it touched the bus.
    int trafficAtRest = 0; ///< Traffic that stood still: the bus ran into it.
    int parked = 0;

    /// The one on the bus, added the first time it is asked for.
    static Knocks& on(Object& bus);

private:
    void onContactEnter(const Contact& contact) override;
};

} // namespace vantor
