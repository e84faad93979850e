#pragma once

#include "traffic/waypoints/WaypointChain.h"

namespace vantor {

/// A node of a pavement. `isSpawner` makes it a source of pedestrians and cyclists.
class WaiPointPeds : public WaypointNode {
public:
    bool disallowAutoSpawner = false;
    int intervaloPraSpawn = 5; ///< Seconds.
    float chanceDePular = 20;  ///< Per cent of its turns that a spawner skips.

    void SpawnAgora();
    void SpawnPedsAgora();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
};

class AutoNextWaypointsPeds : public ChainOf<WaiPointPeds> {};

} // namespace vantor
