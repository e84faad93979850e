/*
 * Gives a plain wheel its default spring, damper and tyre values, and works out the preload that
 * makes it bear its load at the target position.
 */
#include "platform/vehicle/WheelCollider.h"

#include "platform/physics/Physics.h"
#include "platform/vehicle/Quantities.h"

namespace vantor {

WheelCollider::WheelCollider() {
    suspensionDistance = 0.3f;
    springRate = 35000;
    damperRate = 4500;
    wheelDampingRate = 0.25f;
    tyre.forward = {0.4f, 1, 0.8f, 0.5f};
    tyre.sideways = {0.2f, 1, 0.5f, 0.75f};
}

Wheel::Mounting WheelCollider::mounting() const {
    const float restingSpringForce = bounded(springRate, 0, kStiffestSpring) * bounded(targetPosition, 0, 1) * travel();
    const float carried = carriedMass > 0 ? carriedMass : sprungMass();
    // With a travel of 0.3 m the default spring gives 35000 * 0.5 * 0.3 = 5250 N at rest. The
    // preload is the weight less that force, so it turns negative under a light load.
    return {.preload = carried * -Physics::kGravity.y - restingSpringForce};
}

} // namespace vantor
