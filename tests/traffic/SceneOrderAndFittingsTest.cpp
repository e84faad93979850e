/*
 * Drives the traffic system through settings and set-ups that leave something out, and checks that
 * the rest still runs. The first test follows one trip with another in the same process, so what
 * the first left in static traffic state meets spawners created ahead of the second controller.
 * The second takes templates, light phases, a way and a wheel away. The third watches one simple
 * car stand, then drive on, by what lies behind it. The car tests share addSimpleCar, which needs
 * ground under the car before time passes.
 */
#include "StreetTest.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/WheelCollider.h"
#include "support/Ground.h"
#include "traffic/junctions/TrafficLights.h"
#include "traffic/parking/QENCarPark.h"
#include "traffic/parking/QENCarParkPool.h"
#include "traffic/simple/WheeledVehicles.h"
#include "traffic/spawning/SpawnPoints.h"

namespace vantor {
namespace {

// The box is 20 wide, 4 high and only 1 thick along z, so it stands broadside to a car that faces
// along z.
Object& addWall(Vec3 at) {
    Object& wall = Object::create("Wall");
    wall.setPosition(at);
    addBox(wall, {20, 4, 1});
    return wall;
}

/// A car body of the simple kind, in AI mode, with a wheel at each of `wheels`.
VeiculoSimplesANTIGOCOMAI& addSimpleCar(const std::vector<Vec3>& wheels, const std::function<Object&(Object&)>& ring) {
    Object& car = Object::create("Simple car");
    car.setPosition({0, 1, 0});
    addBox(car, {1.6f, 0.8f, 3.6f});
    VeiculoSimplesANTIGOCOMAI* made = nullptr;
    // The wheels are added before the vehicle collects them: ColisorRodas is filled from the
    // children that exist at that moment, so a wheel added later calls for collecting again.
    buildWhole([&] {
        car.add<RigidBody>();
        for (const Vec3& place : wheels) car.addChild("Wheel", place).add<WheelCollider>();
        auto& vehicle = car.add<VeiculoSimplesANTIGOCOMAI>();
        vehicle.EhAI = true;
        vehicle.waypointContainer = ring(car);
        vehicle.ColisorRodas = car.getAllInChildren<WheelCollider>();
        made = &vehicle;
    });
    return *made;
}

// The front pair comes first, at z 1.2, and the rear pair last, at z -1.2. The brake test relies
// on this order when it reads indexes 2 and 3 as the rear wheels.
const std::vector<Vec3> kFourWheels{{-0.7f, 0, 1.2f}, {0.7f, 0, 1.2f}, {-0.7f, 0, -1.2f}, {0.7f, 0, -1.2f}};

// One count serves cars, buses and walkers alike. StreetTest::openStreet writes maxCars again from
// its own argument, so the two have to agree.
void setTrafficSettings(int vehicles, int parkedPercent) {
    for (const char* setting : {"maxCars", "maxBuses", "maxPeds"}) QenPrefs::SetInt(setting, vehicles);
    QenPrefs::SetInt("porcentagemCarrosEstacionados", parkedPercent);
}

TEST_F(StreetTest, ATripWithTrafficAfterOneWithoutKeepsTheSpawnersThatComeBeforeItsController) {
    setTrafficSettings(0, 0);
    openStreet(0);
    // Only the controller's object goes. Traffic::maxCars is static and outlives it, which is the
    // state that the second trip starts from.
    findComponent<Traffic>()->object().destroyNow();

    setTrafficSettings(5, 100);
    // A Ref turns false once its object is destroyed, so these tell afterwards which spawners
    // removed themselves.
    Ref<QENSpawnCar> cars;
    Ref<QENSpawnCarCustom> buses;
    Ref<QENSpawnPED> walkers;
    Ref<QENCarPark> spot;
    // Root order: these decide in their creates, before the new controller has run its own.
    buildWhole([&] {
        cars = Object::create("Car spawner").add<QENSpawnCar>();
        buses = Object::create("Bus spawner").add<QENSpawnCarCustom>();
        walkers = Object::create("Walker spawner").add<QENSpawnPED>();
        spot = Object::create("Parking spot").add<QENCarPark>();
        addTrafficSystem();
    });
    frames(2);
    EXPECT_TRUE(cars) << "cars";
    EXPECT_TRUE(buses) << "buses";
    EXPECT_TRUE(walkers) << "walkers";
    EXPECT_TRUE(spot) << "parked cars";
    EXPECT_EQ(Traffic::maxCars, 5);
}

TEST_F(StreetTest, IncompleteFittingsSkipTheirStepAndGoOn) {
    openStreet(2);
    auto& slots = *QENAI_VehicleSlots::instance;
    // openStreet gave the special list the same template as the ordinary one. Emptied, it makes a
    // special draw come back without a car.
    slots.prefabsSpecials.clear();
    int made = 0;
    constexpr int kDraws = 200;
    for (int draw = 0; draw < kDraws; ++draw) {
        if (const Ref<Object> car = slots.GetCar()) {
            ++made;
            // Each car goes before the next draw, so 200 draws do not fill the street.
            car->destroyNow();
        }
    }
    EXPECT_LT(made, kDraws) << "the special draws give nothing";
    // 200 * 8 / 10 is 160, so from 161 to 199 draws must give a car: some fail, but the ordinary
    // ones carry on.
    EXPECT_GT(made, kDraws * 8 / 10);

    Object& phase = Object::create("Only phase");
    auto& onePhase = Object::create("One-phase light").add<QENAI_TrafficLights>();
    onePhase.Phases = {phase};
    // The check after 3 s falls within this 4 s phase.
    onePhase.eachPhaseTimer = {4};
    Object::create("Light without sections").add<QENAI_TrafficLights2>();

    addGround();
    // Its only point lies where it is, so there is no way to it.
    auto& vehicle = addSimpleCar({kFourWheels.begin(), kFourWheels.end() - 1},
                                 [](Object& car) -> Object& { return car.addChild("Ring"); });
    // An empty reference keeps the list at four entries, so code that goes by index meets a null
    // wheel rather than a short list.
    vehicle.ColisorRodas.emplace_back(); // The fourth is missing.
    addWall({0, 1, -20});                // What its ray looks for lies behind it.
    wait(3);
    EXPECT_TRUE(phase.active());

    // Collecting anew replaces the whole list, and with it the empty entry. The car now runs on
    // four wheels towards a point at zero distance, where normalising the direction could give
    // NaN.
    vehicle.object().addChild("Wheel", kFourWheels.back()).add<WheelCollider>();
    vehicle.ColisorRodas = vehicle.object().getAllInChildren<WheelCollider>();
    wait(1);
    EXPECT_FALSE(std::isnan(vehicle.inputSteer) || std::isnan(vehicle.inputTorque));
}

TEST_F(StreetTest, TheSimpleCarLetsGoOfItsBrakesWhenItDrivesOnInAIMode) {
    openStreet(0);
    addGround();
    Object& ring = Object::create("Ring");
    // Straight ahead of the car, which starts at z 0, so it has no need to turn.
    ring.setPosition({0, 0, 200});
    auto& vehicle = addSimpleCar(kFourWheels, [&](Object&) -> Object& { return ring; });
    wait(1);
    EXPECT_EQ(vehicle.ColisorRodas[2]->brakeTorque, vehicle.torque) << "nothing behind it: it stands";

    // The wall stands 30 m behind the car. Its arrival is the one change between standing and
    // driving.
    addWall({0, 1, -30});
    wait(2);
    // Brake torque has to fall to zero as well as motor torque rise, or the wheels would drive
    // against their own brakes.
    for (const int rear : {2, 3}) {
        EXPECT_EQ(vehicle.ColisorRodas[rear]->brakeTorque, 0) << rear;
        EXPECT_GT(vehicle.ColisorRodas[rear]->motorTorque, 0) << rear;
    }
    EXPECT_GT(vehicle.object().position().z, 1);
}

} // namespace
} // namespace vantor
