/*
 * Places a seated figure at this object at start, using the linked one if there is one, and ties
 * it to the bus.
 */
#include "bus/parts/spawnMotorista.h"

#include "bus/rig/removeComponents.h"
#include "passengers/PedsQENSegueWayPoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"

namespace vantor {

void spawnMotorista::onStart() {
    if (!cloneAI) {
        const auto person = Resources::load<Template>("pedsAI/Model_M_Salesman");
        cloneAI = instantiate(person, object().position(), object().rotation());
    }
    if (!cloneAI) return;
    if (const auto walker = cloneAI->get<PedsQENSegueWayPoint>()) {
        walker->tipoMovimento = 0;
        walker->tahSentado = true;
    }
    cloneAI->setParent(object());
    cloneAI->setTag("");
    // With a body of its own, physics would move the figure instead of letting it follow its
    // parent.
    removeComponents<RigidBody>(*cloneAI);
}

} // namespace vantor
