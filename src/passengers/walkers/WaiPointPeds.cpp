/*
 * Lets a pavement node send out walkers at intervals. onCreate draws a spawner's skip chance and
 * spreads its interval, and onEnable bars the ends of a chain. onStart then scales the interval
 * and starts a timer, whose turns spawn only inside the window for people.
 */
#include "passengers/walkers/WaiPointPeds.h"

#include "platform/math/Random.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/spawning/SpawnRules.h"

namespace vantor {

void WaiPointPeds::onCreate() {
    WaypointNode::onCreate();
    if (!isSpawner) return;
    chanceDePular = Random::range(10.0f, 60.0f);
    intervaloPraSpawn = spreadShortInterval(intervaloPraSpawn);
}

void WaiPointPeds::onEnable() {
    WaypointNode::onEnable();
    if (isChainEnd()) disallowAutoSpawner = true;
}

void WaiPointPeds::onStart() {
    if (disallowAutoSpawner || !isSpawner || !nextWayPoint) return;
    object().lookAt(nextWayPoint->position());
    // The timer first fires after a whole interval, so without this a node in the start-up window
    // would send nobody until then.
    if (inStartUpWindow(object())) SpawnPedsAgora();
    intervaloPraSpawn = scaleInterval(intervaloPraSpawn, Traffic::intervaloPraSpawnFatorPeds);
    repeatTimer("SpawnAgora", float(intervaloPraSpawn), float(intervaloPraSpawn), [this] { SpawnAgora(); });
}

void WaiPointPeds::SpawnAgora() {
    if (inPeopleWindow(object())) SpawnPedsAgora();
}

void WaiPointPeds::SpawnPedsAgora() { requestWalker(object(), nextWayPoint, chanceDePular, true); }

} // namespace vantor
