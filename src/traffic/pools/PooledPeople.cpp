#include "traffic/pools/PooledPeople.h"

#include "passengers/Passageiros.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "passengers/walkers/PavementWalkers.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void turnIntoPedestrian(Object& person) {
    if (const auto walker = person.get<PedsQENSegueWayPoint>()) walker->destroyNow();
    if (const auto passenger = person.get<Passageiros>()) passenger->destroyNow();
    person.add<PedsQENSegueWayPointSoPedestre>();
}

void setFirstWalkingNode(Object& person, const Ref<Object>& node) {
    if (const auto walker = person.get<PavementWalker>()) walker->waypoint = node;
}

void dismissPerson(Object& person) {
    const auto passenger = person.get<Passageiros>();
    if (!passenger) return Traffic::RemovePed(person);
    if (!passenger->scriptDoMeuBusaoQueTou) person.destroy();
}

} // namespace vantor
