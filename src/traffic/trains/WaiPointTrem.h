#pragma once

#include "traffic/trains/QenTrem1Pool.h"
#include "traffic/waypoints/WaypointChain.h"

namespace vantor {

/// A node of a railway. A spawning one needs straight track behind it for the whole train.
class WaiPointTrem : public VehicleNode, public TrainTimetable {
public:
    WaiPointTrem() { segsInterval = 120; }

    void SpawnAgoraTrem();

private:
    void onCreate() override;
    void onStart() override;
};

class AutoNextWaypointsTrem : public ChainOf<WaiPointTrem> {};

} // namespace vantor
