/*
 * Stocks the class-wide pools of cars, buses, people and cyclists when the scene starts, and lends
 * their objects out as traffic. onCreate settles the maxima and empties the pools; onStart then
 * fills them from the slot components and the person templates. A spawn takes an object, gives it
 * a pose and a first node, and only then wakes it, while RemoveCar finds the pool that a vehicle
 * goes back to. The maxima must be settled before the pools are filled, since they fix how much is
 * made.
 */
#include "traffic/QENAI_Traffic_System_Controller.h"

#include "core/PictureFile.h"
#include "core/QenPrefs.h"
#include "mods/skins/carregaSkin.h"
#include "platform/files/Files.h"
#include "platform/files/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Texture.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"
#include "traffic/drivers/QENAI_Bus.h"
#include "traffic/liveries/LiveryFiles.h"
#include "traffic/pools/MapLimits.h"
#include "traffic/pools/PooledPeople.h"
#include "traffic/pools/TemplateSets.h"

namespace vantor {
namespace {

constexpr int kMostCars = 100;
constexpr int kMostPeople = 100;
constexpr int kMostBuses = 10;
constexpr const char* kPlainPeople[] = {"Civilian_Female01", "Civilian_Male03", "Civilian_Male04",
                                        "Security_officer_Male01"};

/// A small pool is asked less often.
float intervalFactor(int maximum, int few, int many) {
    // For cars, with bounds of 50 and 150, a maximum of 40 gives 2, 100 gives 1.5 and 150 gives 1.
    if (maximum >= many) return 1;
    return maximum < few ? 2 : 1.5f;
}

void capAt(int& maximum, int limit) {
    // A limit of zero or less means no limit, not no traffic.
    if (limit > 0) maximum = std::min(maximum, limit);
}

/// The livery that the player chose, as the default bus wears it. With another bus the player's picture is usually not
/// there, which is no fault.
TexturePtr loadPlayersLivery() {
    if (QenPrefs::isOn("usarSkinEmbutida", true)) {
        const std::string name = QenPrefs::GetString("skin", carregaSkin::kUnsetLivery);
        return Files::isPlainName(name) ? Resources::load<Texture>("onibus/zok/skins/" + name) : nullptr;
    }
    const std::string file = QenPrefs::GetString("skinDaPasta", carregaSkin::kUnsetFolderLivery);
    return Files::isPlainName(file)
               ? findPictureFile(Files::dataFolder() + "/skins", "zok/" + file, kLiveryPictureLeftOut, IfMissing::Quiet)
               : nullptr;
}

Ref<Object> inactivePerson(const std::string& name) {
    const Ref<Object> copy = instantiate(Resources::load<Template>("pedsAI/" + name), {}, {});
    setActive(copy, false);
    return copy;
}

void spawnVehicle(TrafficPool& pool, Vec3 position, Quat rotation, const Ref<Object>& firstNode) {
    const Ref<Object> vehicle = pool.take();
    if (!vehicle) return;
    // The pose comes before the waking, because RoadDriver::onEnable sets the trailers out from
    // it.
    vehicle->setPose(position, rotation);
    if (const auto driver = vehicle->get<NovoAI_SegueWaypoint>()) driver->waypoint = firstNode;
    vehicle->setActive(true);
}

void spawnWalker(TrafficPool& pool, Vec3 position, Quat rotation, const Ref<Object>& firstNode) {
    // Without a node nobody is taken, so the pool keeps its person.
    const Ref<Object> person = firstNode ? pool.take() : nullptr;
    if (!person) return;
    person->setPose(position, rotation);
    setFirstWalkingNode(*person, firstNode);
    person->setActive(true);
}

} // namespace

void Traffic::onCreate() {
    if (!skZOK_skinAI) skZOK_skinAI = loadPlayersLivery();
    readLimits();
    // The pools are static, so they would carry entries of an earlier scene into this one.
    for (TrafficPool* pool : {&poolCar, &poolBuses, &poolPeople, &poolCiclistas}) *pool = {};
}

void Traffic::onStart() {
    currentCars = 0;
    currentPeds = 0;
    CreateRandomCarPool();
    CreateRandomPeoplePool();
    CreateRandomBusesPool();
    if (usarCiclistas) CreateRandomCiclistasPool();
}

void Traffic::readLimits() {
    // Once a controller is recorded, later calls change nothing; while none is found, the next
    // call tries again.
    if (limitsReadFor_) return;
    limitsReadFor_ = findComponent<Traffic>();
    if (!limitsReadFor_) return;

    maxCars = QenPrefs::GetInt(playerMaxCars, maxCars);
    maxPeds = QenPrefs::GetInt(playerMaxPeds, maxPeds);
    maxBuses = QenPrefs::GetInt(playerMaxBuses, maxBuses);
    // The factors use the maxima before the caps: a setting of 150 cars gives 1, though the cap
    // then leaves 100, which would have given 1.5.
    intervaloPraSpawnFatorCars = intervalFactor(maxCars, 50, 150);
    intervaloPraSpawnFatorPeds = intervalFactor(maxPeds, 25, 50);
    intervaloPraSpawnFatorBuses = intervalFactor(maxBuses, 5, 15);
    capAt(maxCars, kMostCars);
    capAt(maxPeds, kMostPeople);
    capAt(maxBuses, kMostBuses);
    tiposPassageirosAUsar = QenPrefs::GetInt("tiposPassageirosAUsar", 0);
    usarCiclistas = tiposPassageirosAUsar == 1;

    // The map can only lower the maxima further: 80 cars with a limit of 30 become 30.
    if (const auto limits = findComponent<LimitarTrafegoNesseMapa>()) {
        capAt(maxCars, limits->limitAICars);
        capAt(maxPeds, limits->limitAIPeds);
        capAt(maxBuses, limits->limitAIBuses);
    }
}

void Traffic::QENSpawnCarroAgora(Vec3 position, Quat rotation, const Ref<Object>& firstNode) {
    spawnVehicle(poolCar, position, rotation, firstNode);
}

void Traffic::QENSpawnBusaoAgora(Vec3 position, Quat rotation, const Ref<Object>& firstNode) {
    spawnVehicle(poolBuses, position, rotation, firstNode);
}

void Traffic::QENSpawnPedAgora(Vec3 position, Quat rotation, const Ref<Object>& firstNode) {
    spawnWalker(poolPeople, position, rotation, firstNode);
}

void Traffic::QENSpawnCiclistaAgora(Vec3 position, Quat rotation, const Ref<Object>& firstNode) {
    spawnWalker(poolCiclistas, position, rotation, firstNode);
}

void Traffic::RemoveCar(Object& object) {
    const auto driver = object.getInParents<NovoAI_SegueWaypoint>();
    // A trailer can end up here, since RoadDriver::onCreate detaches it; its tractor's driver
    // wakes it again.
    if (!driver) return object.setActive(false);
    Object& vehicle = driver->object();
    const auto marker = vehicle.get<QENAI_Bus>();
    (marker && marker->ehBus ? poolBuses : poolCar).put(vehicle);
}

Ref<Object> Traffic::ReturnRandomPeople() {
    // Of the six draws, the first two people get two each and the last two one each.
    constexpr int kDraws[] = {0, 0, 1, 1, 2, 3};
    return inactivePerson(kPlainPeople[Random::shared().pick(kDraws)]);
}

Ref<Object> Traffic::ReturnRandomPeopleComplete() {
    constexpr int kOfEachSex = 10;
    // The draw runs from 0 to 23, the upper end being left out: 3 gives Girl004, 13 gives Man004
    // and 21 gives kPlainPeople[1].
    const int draw = Random::range(0, 2 * kOfEachSex + int(std::size(kPlainPeople)));
    if (draw >= 2 * kOfEachSex) return inactivePerson(kPlainPeople[draw - 2 * kOfEachSex]);
    return inactivePerson(fmt::format("novos/{}{:03}", draw < kOfEachSex ? "Girl" : "Man", draw % kOfEachSex + 1));
}

Ref<Object> Traffic::ReturnRandomPeopleLowPoly() {
    return inactivePerson(fmt::format("low/low{}", Random::range(1, 3)));
}

Ref<Object> Traffic::ReturnRandomCiclista() {
    return inactivePerson(fmt::format("ciclistas/ciclista{}", Random::range(0, 6)));
}

Ref<Object> Traffic::randomPerson() {
    switch (tiposPassageirosAUsar) {
    case 0: return ReturnRandomPeople();
    case 1: return ReturnRandomPeopleComplete();
    case 2: return ReturnRandomPeopleLowPoly();
    // A set outside 0 to 2 gives an empty reference, so callers must check.
    default: return {};
    }
}

void Traffic::CreateRandomCarPool() {
    poolCar.fill(maxCars,
                 [] { return QENAI_VehicleSlots::instance ? QENAI_VehicleSlots::instance->GetCar() : nullptr; });
}

void Traffic::CreateRandomBusesPool() {
    poolBuses.fill(maxBuses,
                   [] { return QENAI_BusesSlots::instance ? QENAI_BusesSlots::instance->GetBusRight() : nullptr; });
}

void Traffic::CreateRandomPeoplePool() {
    poolPeople.fill(maxPeds, [] {
        const Ref<Object> person = randomPerson();
        if (person) turnIntoPedestrian(*person);
        return person;
    });
}

void Traffic::CreateRandomCiclistasPool() { poolCiclistas.fill(maxCiclistas, ReturnRandomCiclista); }

void Traffic::MatarTodosCarros() {
    // The cyclists are left out, and the settings are not read again, so a new maximum must be in
    // place before the call.
    for (TrafficPool* pool : {&poolCar, &poolPeople, &poolBuses}) pool->destroyAll();
    CreateRandomCarPool();
    CreateRandomPeoplePool();
    CreateRandomBusesPool();
}

void Traffic::DestroiQenAITrafficController() {
    Log::info("Sistema de trafego destruido manualmente!");
    // This runs onDestroy, which lets go of the livery; the static pools keep their entries until
    // the next onCreate.
    object().destroy();
}

} // namespace vantor
