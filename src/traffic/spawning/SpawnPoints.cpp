/*
 * Turns points placed in a map into timed requests for cars, buses and walkers, and clears away
 * those that enter a trigger. On creation a point reads the limits and either destroys itself or
 * varies its interval; on start it scales that interval and sets its timer. Each tick then checks
 * the camera distance again before it asks for anything. The automatic bus point works apart from
 * this, with neither timer nor limit.
 */
#include "traffic/spawning/SpawnPoints.h"

#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/pools/PooledPeople.h"
#include "traffic/spawning/SpawnRules.h"

namespace vantor {
namespace {

constexpr float kFirstVehicleTick = 5;

} // namespace

// The maximum comes by reference because readLimits() runs after the caller has passed it; a copy
// would hold the value from before the read. After false the object is being destroyed, so callers
// should do nothing more with it.
bool SpawnPoint::staysFor(const int& maximum) {
    Traffic::readLimits();
    if (maximum == 0) {
        object().destroy();
        return false;
    }
    if (const auto marker = object().get<Renderer>()) marker->destroy();
    return true;
}

void SpawnPoint::startSpawning(float firstAfter, float intervalFactor) {
    // The scaled value is written back, so a second call would scale it again: 20 at a factor of
    // 0.5 becomes 10, then 5.
    intervaloPraSpawn = scaleInterval(intervaloPraSpawn, intervalFactor);
    repeatTimer("SpawnAgora", firstAfter, float(intervaloPraSpawn), [this] { SpawnAgora(); });
}

void QENSpawnCar::onCreate() {
    if (staysFor(Traffic::maxCars)) intervaloPraSpawn = spreadShortInterval(intervaloPraSpawn);
}

void QENSpawnCar::onStart() {
    // This first request has no lower distance limit, unlike the ticks that follow.
    if (inStartUpWindow(object())) SpawnCarrosAgora();
    startSpawning(kFirstVehicleTick, Traffic::intervaloPraSpawnFatorCars);
}

void QENSpawnCar::SpawnAgora() {
    if (inVehicleWindow(object())) SpawnCarrosAgora();
}

void QENSpawnCar::SpawnCarrosAgora() { requestCar(object(), proximoPathProAI); }

void QENSpawnCarCustom::onCreate() {
    if (!staysFor(Traffic::maxBuses)) return;
    intervaloPraSpawn = spreadBusInterval(intervaloPraSpawn);
    // Buses make their first request during creation, so proximoPathProAI must be set by then.
    if (inStartUpWindow(object())) SpawnCarrosAgora();
}

void QENSpawnCarCustom::onStart() { startSpawning(kFirstVehicleTick, Traffic::intervaloPraSpawnFatorBuses); }

void QENSpawnCarCustom::SpawnAgora() {
    if (inVehicleWindow(object())) SpawnCarrosAgora();
}

void QENSpawnCarCustom::SpawnCarrosAgora() { requestBus(object(), proximoPathProAI); }

void QENSpawnPED::onCreate() {
    if (!staysFor(Traffic::maxPeds)) return;
    // Replaces whatever chanceDePular was set to, including its default of 20.
    chanceDePular = Random::range(10.0f, 60.0f);
    intervaloPraSpawn = spreadShortInterval(intervaloPraSpawn);
}

void QENSpawnPED::onStart() { startSpawning(0, Traffic::intervaloPraSpawnFatorPeds); }

void QENSpawnPED::SpawnAgora() {
    if (inPeopleWindow(object())) SpawnPedsAgora();
}

void QENSpawnPED::SpawnPedsAgora() { requestWalker(object(), proximoPathProAI, chanceDePular, Traffic::usarCiclistas); }

void QENSpawnBusAUTOMATICO::onCreate() {
    if (const auto marker = object().get<Renderer>()) marker->setEnabled(false);
}

void QENSpawnBusAUTOMATICO::onStart() {
    SpawnAgora();
    SpawnAgora();
}

void QENSpawnBusAUTOMATICO::SpawnAgora() { instantiate(carrosPraSpawn, object().localPosition(), object().rotation()); }

void QENKillBus::onTriggerEnter(Collider& other) {
    // Other objects may cross the trigger too; they are left alone.
    if (isTrafficVehicle(other.object())) Traffic::RemoveCar(other.object());
}

void QENKillPessoas::onTriggerEnter(Collider& other) {
    if (other.object().hasTag(Traffic::strTagPeds)) dismissPerson(other.object());
}

} // namespace vantor
