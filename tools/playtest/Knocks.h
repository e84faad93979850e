#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// Rides on the bus and counts what it touches: traffic, and cars that stand at the roadside. Each touch is logged.
class Knocks : public Component {
public:
    int traffic = 0;
    int parked = 0;

    /// The one on the bus, added the first time it is asked for.
    static Knocks& on(Object& bus);

private:
    void onContactEnter(const Contact& contact) override;
};

} // namespace vantor
