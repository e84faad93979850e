#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// The driver of a traffic vehicle.
class NovoAI_SegueWaypoint : public Component {
public:
    bool hasCrashed = false;

    /// Takes the vehicle off the streets.
    void MataCarroAgora() { object().setActive(false); }
};

} // namespace vantor
