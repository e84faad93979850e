/*
 * Makes road nodes into sources of cars, buses or both, and keeps a node's stop flag up to date.
 * Intervals are varied on creation, then scaled on start, where the timers begin. Each tick tests
 * the camera distance before requesting a vehicle that heads for the next node.
 */
#include "traffic/waypoints/WaiPointQEN.h"

#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/spawning/SpawnRules.h"

namespace vantor {

void WaiPointQEN::onCreate() {
    // The override replaces the base version, which gives chain ends their trigger, so it has to
    // be called explicitly.
    WaypointNode::onCreate();
    if (isChainEnd()) disallowAutoSpawner = true;
    if (isSpawner) intervaloPraSpawn = spreadShortInterval(intervaloPraSpawn);
    if (isCustomSpawner) intervaloPraSpawnCustom = spreadBusInterval(intervaloPraSpawnCustom);
    // The flag is polled twice a second, so it can lag behind objForceStop by up to about half a
    // second.
    if (useForceStop) repeatTimer("EnableDisableForceStop", 1, 0.5f, [this] { EnableDisableForceStop(); });
}

void WaiPointQEN::onStart() {
    constexpr float kFirstBusTick = 5;
    // The link is tested only here, so one made later starts no timers.
    if (disallowAutoSpawner || !nextWayPoint || !(isSpawner || isCustomSpawner)) return;
    // Vehicles take the node's rotation, so it must turn before the immediate requests below.
    object().lookAt(nextWayPoint->position());
    const bool atOnce = inStartUpWindow(object());
    if (isSpawner) {
        if (atOnce) SpawnCarrosAgora();
        intervaloPraSpawn = scaleInterval(intervaloPraSpawn, Traffic::intervaloPraSpawnFatorCars);
        // The first tick waits a whole interval, so varied intervals separate the nodes from the
        // start: 6 at a factor of 0.5 ticks at 3, 6 and 9 seconds.
        repeatTimer("SpawnAgora", float(intervaloPraSpawn), float(intervaloPraSpawn), [this] { SpawnAgora(); });
    }
    if (isCustomSpawner) {
        if (atOnce) SpawnCarrosAgoraCustom();
        intervaloPraSpawnCustom = scaleInterval(intervaloPraSpawnCustom, Traffic::intervaloPraSpawnFatorBuses);
        repeatTimer("SpawnAgoraCustom", kFirstBusTick, float(intervaloPraSpawnCustom), [this] { SpawnAgoraCustom(); });
    }
}

void WaiPointQEN::SpawnAgora() {
    if (inVehicleWindow(object())) SpawnCarrosAgora();
}

void WaiPointQEN::SpawnAgoraCustom() {
    if (inVehicleWindow(object())) SpawnCarrosAgoraCustom();
}

void WaiPointQEN::SpawnCarrosAgora() { requestCar(object(), nextWayPoint); }

void WaiPointQEN::SpawnCarrosAgoraCustom() { requestBus(object(), nextWayPoint); }

} // namespace vantor
