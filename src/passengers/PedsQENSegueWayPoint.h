#pragma once

#include "platform/scene/Component.h"

namespace vantor {

/// Moves and poses a passenger.
class PedsQENSegueWayPoint : public Component {
public:
    int tipoMovimento = 0; ///< 0 stands still, 1 walks to its waypoint, 2 jumps ahead and walks on.
    bool tahSentado = false;
};

} // namespace vantor
