#include "platform/vehicle/drivetrain/Clutch.h"

#include "platform/math/Math.h"
#include "platform/vehicle/Quantities.h"
#include "platform/vehicle/drivetrain/CombustionEngine.h"

namespace vantor {

ClutchGrip frictionDiscGrip(const ClutchSettings& settings, const CombustionEngine& engine, float engineSpeed) {
    float torque = boundedTorque(settings.maxTorqueTransfer);
    if (engine.running() && !engine.settings().canStall) {
        // An engine that must not stall is let go before it is dragged down.
        torque *= inverseLerp(engine.stallSpeed(), engine.idleSpeed(), engineSpeed);
    }
    return {.driving = torque, .coasting = torque};
}

} // namespace vantor
