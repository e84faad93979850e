/*
 * Holds the distance tests, interval arithmetic and pool requests that road nodes and
 * free-standing points have in common. A spawner varies its interval once, scales it once, and
 * then tests a window on each tick before requesting. The request functions do not test the
 * distance themselves, so a direct call works at any range.
 */
#include "traffic/spawning/SpawnRules.h"

#include "core/QENCONTROL.h"
#include "platform/math/Random.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {
namespace {

// Both bounds are excluded, so a value equal to either one fails.
bool between(float value, float low, float high) { return value > low && value < high; }

Vec3 raised(const Object& spawner, float metres) {
    return spawner.position() + kUp * (Traffic::useRealisticMovement ? metres : 0.0f);
}

} // namespace

float distanceToViewer(const Object& object) {
    const Ref<Object>& camera = QENCONTROL::transformCamera;
    // Infinity fails every window below, so without a camera spawners keep ticking but request
    // nothing.
    return camera ? distance(camera->position(), object.position()) : INFINITY;
}

bool inVehicleWindow(const Object& spawner) {
    return between(distanceToViewer(spawner), Traffic::minDistanciaDoPlayerPraSpawn,
                   Traffic::maxDistanciaDoPlayerPraSpawn);
}

bool inPeopleWindow(const Object& spawner) {
    return between(distanceToViewer(spawner), Traffic::minDistanciaDoPlayerPraSpawnPED,
                   Traffic::maxDistanciaDoPlayerPraSpawnPED);
}

bool inStartUpWindow(const Object& spawner) {
    return distanceToViewer(spawner) < Traffic::maxDistanciaDoPlayerPraSpawn;
}

int spreadShortInterval(int seconds) { return Random::range(seconds - 1, seconds + 4); }

// 20 draws between 15 and 25. A short interval can draw zero or less, which scaleInterval() later
// raises to 1.
int spreadBusInterval(int seconds) { return Random::range(seconds - 5, seconds + 5); }

// Fractions are cut off: 7 at a factor of 0.5 gives 3, and 1 gives 0, which is raised to 1 so that
// the timer has a positive interval.
int scaleInterval(int seconds, float factor) { return std::max(truncateToInt(factor * float(seconds)), 1); }

void requestCar(const Object& spawner, const Ref<Object>& firstNode) {
    Traffic::QENSpawnCarroAgora(raised(spawner, 2), spawner.rotation(), firstNode);
}

void requestBus(const Object& spawner, const Ref<Object>& firstNode) {
    Traffic::QENSpawnBusaoAgora(raised(spawner, 1), spawner.rotation(), firstNode);
}

void requestWalker(const Object& spawner, const Ref<Object>& firstNode, float skipPercent, bool cyclists) {
    constexpr int kCyclistPercent = 16;
    // A skipPercent of 30 skips on draws from 0 to 29, and 0 never skips.
    if (skipPercent > float(Random::range(0, 100))) return;
    // This is a second draw, made only for turns that were not skipped: 0 to 15 sends a cyclist.
    if (cyclists && Random::range(0, 100) < kCyclistPercent)
        Traffic::QENSpawnCiclistaAgora(spawner.position(), spawner.rotation(), firstNode);
    else
        Traffic::QENSpawnPedAgora(spawner.position(), spawner.rotation(), firstNode);
}

} // namespace vantor
