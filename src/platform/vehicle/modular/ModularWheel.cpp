/*
 * Bounds the mounting settings: the anchor to 0..1, the tyre's sink to 0..working radius.
 */
#include "platform/vehicle/modular/ModularWheel.h"

#include "platform/vehicle/Quantities.h"

namespace vantor {

Wheel::Mounting ModularWheel::mounting() const {
    return {.restingShare = bounded(suspensionAnchor, 0, 1),
            .tyreSink = bounded(groundPenetration, 0, workingRadius())};
}

} // namespace vantor
