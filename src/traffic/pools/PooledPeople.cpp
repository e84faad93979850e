/*
 * Changes or removes people according to the components they carry, so that the pools need not
 * know about passengers and walkers.
 */
#include "traffic/pools/PooledPeople.h"

#include "passengers/Passageiros.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "passengers/walkers/PavementWalkers.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void turnIntoPedestrian(Object& person) {
    // Both old behaviours go at once, before the new one is added, so they do not run beside it.
    if (const auto walker = person.get<PedsQENSegueWayPoint>()) walker->destroyNow();
    if (const auto passenger = person.get<Passageiros>()) passenger->destroyNow();
    person.add<PedsQENSegueWayPointSoPedestre>();
}

void setFirstWalkingNode(Object& person, const Ref<Object>& node) {
    if (const auto walker = person.get<PavementWalker>()) walker->waypoint = node;
}

// The passenger test comes first. A passenger aboard a bus is left alone, a walker leaves by its
// own routine, and anyone else goes back through Traffic.
void dismissPerson(Object& person) {
    if (const auto passenger = person.get<Passageiros>()) {
        // A rider's place, count and weight belong to the bus until the rider gets off.
        if (!passenger->scriptDoMeuBusaoQueTou) person.destroy();
    } else if (const auto walker = person.get<PavementWalker>()) {
        walker->leave();
    } else {
        Traffic::RemovePed(person);
    }
}

} // namespace vantor
