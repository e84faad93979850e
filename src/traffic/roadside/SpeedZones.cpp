/*
 * Reacts to vehicles crossing roadside triggers. The speed camera makes up a speed for traffic but
 * measures the player's bus, may fine it, and then queues the number for its display. The other
 * trigger flips a class-wide flag on the bus that governs complaints about slow driving.
 */
#include "traffic/roadside/SpeedZones.h"

#include "bus/QENControlesBus.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/ui/dotmatrix/DotMatrix.h"
#include "traffic/QENAI_Traffic_System_Controller.h"

namespace vantor {

void QenRadar::onTriggerEnter(Collider& other) {
    if (isTrafficVehicle(other.object()))
        speedkmh = Random::range(minAISpeed, maxAISpeed);
    else if (other.object().hasTag(Traffic::strTagPlayer))
        measurePlayer(other.object());
    if (!dotMatrix) return;
    // The display works through a queue: the number, a second's pause, then a blank.
    dotMatrix->queueText(std::to_string(speedkmh));
    dotMatrix->queuePause(1);
    dotMatrix->queueClear();
}

void QenRadar::measurePlayer(const Object& vehicle) {
    const auto scriptBus = vehicle.get<QENControlesBus>();
    if (!scriptBus) return;
    speedkmh = truncateToInt(scriptBus->speedkmh);
    // The speed was cut to whole km/h, so at a limit of 40 a bus doing 40.9 is not fined and one
    // doing 41 is.
    if (speedkmh > maxSpeedAllowed) scriptBus->AplicaMultaVelocidadeAlta(maxSpeedAllowed, speedkmh);
}

void NaoReclamaDaVelocidadeBaixa::onTriggerEnter(Collider& other) {
    if (other.object().hasTag(Traffic::strTagPlayer)) QENControlesBus::podeReclamarVelocidadeBaixa = false;
}

void NaoReclamaDaVelocidadeBaixa::onTriggerExit(Collider& other) {
    // The flag is shared by these zones, so leaving one allows complaints again wherever else the
    // bus is.
    if (other.object().hasTag(Traffic::strTagPlayer)) QENControlesBus::podeReclamarVelocidadeBaixa = true;
}

} // namespace vantor
