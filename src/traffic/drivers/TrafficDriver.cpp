/*
 * Sets a driver's speed, temperament and pace. UpdateDriverBehavior draws the values and stores
 * them as defaults, keepPaceWith overwrites the working copies with those of the driver ahead, and
 * restorePace brings the defaults back.
 */
#include "traffic/drivers/TrafficDriver.h"

#include "platform/math/Random.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {
namespace {

float drawScaled(float value, float least, float most) { return Random::range(value * least, value * most); }

} // namespace

// With an accel of 0.5 each call adds 0.25 m/s, up to speedLimit.
void TrafficDriver::Accell() { currentSpeed = std::min(speedLimit, currentSpeed + accel * accel); }

// With an accel of 0.5 it settles at 12.25 m/s: 20 falls to 19.845 in one call, while 10 rises to
// 10.045.
void TrafficDriver::SlowDown() { currentSpeed = std::max((currentSpeed + accel * accel) * 0.98f, minSpeed); }

// An accel of 0.5 is redrawn between 0.45 and 0.525, and a result above 0.5 makes the driver
// hasty. Each call scales the current values, so repeated calls compound.
float TrafficDriver::UpdateDriverBehavior() {
    const float usualAccel = std::exchange(accel, drawScaled(accel, 0.9f, 1.05f));
    const bool hasty = accel > usualAccel;
    inertia = (hasty ? drawScaled(inertia, 0.85f, 0.95f) : drawScaled(inertia, 0.9f, 1)) / Traffic::speedBoost;
    speedLimit = (hasty ? drawScaled(speedLimit, 1, 1.3f) : drawScaled(speedLimit, 0.9f, 1.05f)) * Traffic::speedBoost;
    minSpeedDefault = minSpeed;
    accelDefault = accel;
    inertiaDefault = inertia;
    speedLimitDefault = speedLimit;
    return hasty ? 1.3f : 1.1f;
}

float TrafficDriver::drawFollowingDistance(float usual, float mostStretch) {
    return drawScaled(usual, 0.9f, mostStretch);
}

// Works from the defaults, so node factors never pile up: a limit of 10 becomes 5 under a factor
// of 0.5, and 10 again after a node without one.
void TrafficDriver::restorePace() {
    const bool scaled = scriptDoWaypoint && scriptDoWaypoint->aplicarMultiplicadorVelocidade;
    const float factor = scaled ? scriptDoWaypoint->multiplicadorVelocidade : 1;
    minSpeed = minSpeedDefault * factor;
    accel = accelDefault * factor;
    speedLimit = speedLimitDefault * factor;
    if (!scaled) inertia = inertiaDefault;
}

void TrafficDriver::keepPaceWith(const Ref<TrafficDriver>& ahead) {
    if (currentSpeed <= minSpeed) return;
    scriptCarroDaFrente = ahead;
    if (!ahead) return;
    minSpeed = ahead->minSpeed;
    accel = ahead->accel;
    inertia = ahead->inertia;
    speedLimit = ahead->speedLimit;
}

std::optional<RayHit> TrafficDriver::lookAhead(float sideways, float reach) const {
    return Physics::raycast({posicaoDosRaycast->toWorldPoint({sideways, 0, 0}), posicaoDosRaycast->forward()}, reach);
}

} // namespace vantor
