/*
 * Draws a random pedestrian from the traffic set and marks it as made by a stop, so that
 * MataPedestre later destroys it here.
 */
#include "passengers/PassageirosPool.h"

#include "passengers/PedsQENSegueWayPoint.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor::PassageirosPool {

Ref<Object> GetPassageirosFromPool() {
    const Ref<Object> person = Traffic::randomPerson();
    if (const auto walker = person ? person->get<PedsQENSegueWayPoint>() : nullptr) walker->ehPedNoPonto = true;
    return person;
}

void RemovePassageiro(Object& person) { person.destroy(); }

} // namespace vantor::PassageirosPool
