/*
 * Lets a railway node create trains on a timetable and send them towards the next node. onStart()
 * starts the timer only for spawners that have a link, and each tick places a train, aligns its
 * units and gives them all their first target.
 */
#include "traffic/trains/WaiPointTrem.h"

#include "platform/files/Log.h"
#include "traffic/trains/Train.h"

namespace vantor {

void WaiPointTrem::onCreate() {
    WaypointNode::onCreate();
    if (isChainEnd()) isSpawner = false;
}

void WaiPointTrem::onStart() {
    // startTimetable() comes last so that other nodes start no timer; if there is no pool,
    // isSpawner becomes false.
    isSpawner = isSpawner && nextWayPoint && startTimetable(*this, "SpawnAgoraTrem", [this] { SpawnAgoraTrem(); });
}

void WaiPointTrem::SpawnAgoraTrem() {
    const Ref<Object> train = instantiate(trainDueAt(object()), object().position(), object().rotation());
    if (!train) return;
    if (!nextWayPoint) {
        Log::error("Nao deu pra ativar o spawner no trem que acabou de criar");
        return train->destroy();
    }
    // The units are set up while inactive, so that when they are enabled their waypoint is already
    // there; a wagon copies the locomotive's at that moment.
    train->setActive(false);
    train->lookAt(nextWayPoint->position());
    // Inactive objects must be included, because the train has just been switched off.
    for (const auto& follower : train->getAllInChildren<RouteFollower>(Include::Inactive)) {
        follower->waypoint = nextWayPoint;
        // Lines each unit up with the root, which now faces the next node.
        follower->object().setLocalRotation({});
    }
    train->setActive(true);
}

} // namespace vantor
