#pragma once

#include "traffic/waypoints/WaypointChain.h"

namespace vantor {

/// A node of a road. `isSpawner` makes it a source of cars, and `isCustomSpawner` one of buses.
class WaiPointQEN : public VehicleNode {
public:
    bool disallowAutoSpawner = false;
    int intervaloPraSpawn = 5; ///< Seconds.
    int intervaloPraSpawnCustom = 20;
    bool doExtraCheckAtFront = false; ///< Drivers who pass it switch their front sensor on.
    bool useForceStop = false;
    Ref<Object> objForceStop; ///< While it is active, drivers who have just passed this node stop.
    bool forceStop = false;

    void SpawnAgora();
    void SpawnAgoraCustom();
    void SpawnCarrosAgora();
    void SpawnCarrosAgoraCustom();
    void EnableDisableForceStop() { forceStop = objForceStop && objForceStop->active(); }

private:
    void onCreate() override;
    void onStart() override;
};

class AutoNextWaypoints : public ChainOf<WaiPointQEN> {};

} // namespace vantor
