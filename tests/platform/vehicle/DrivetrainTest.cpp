/*
 * Tests the engine, clutch and gearbox of the modular bus through the same input and state
 * channels that a driver's controls and gauges would use. The tests set the key, pedals or lever,
 * let time run, and read revs, gear, speed and the working flag. They run at each physics step in
 * kPhysicsSteps, with tolerances wide enough for the differences that the step makes.
 */
#include "Proving.h"

namespace vantor {
namespace {

class Drivetrain : public EngineTest, public testing::WithParamInterface<float> {
protected:
    void setKey(KeyPosition key) { p.input()[InputData::Key] = int(key); }
    bool working() const { return p.state(VehicleData::EngineWorking) == 1; }

    // Built anew for each test and step, after the base class has set up the engine that it refers
    // to.
    Proving p{engine, RigShape::CityBus, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Steps, Drivetrain, testing::ValuesIn(kPhysicsSteps));

TEST_P(Drivetrain, TheEngineCranksIdlesAndMeetsItsLimiter) {
    EngineSettings passive = p.front().engine;
    passive.idleControl = IdleControl::Passive;
    // The third setup starts from the defaults of EngineSettings, not from those of the bus, and
    // lowers the limiter to 2500.
    for (const EngineSettings& settings : {p.front().engine, passive, EngineSettings{.rpmLimiterMax = 2500}}) {
        p.front().engine = settings;
        p.set({});
        // The same bus is used for all three setups, so the engine from the previous round must
        // first run down to a standstill.
        setKey(KeyPosition::Off);
        p.run(5);
        setKey(KeyPosition::On);
        p.run(1);
        EXPECT_FALSE(working());
        EXPECT_EQ(p.rpm(), 0);

        setKey(KeyPosition::Start);
        p.run(0.5f);
        // After half a second the starter turns the engine at over 100 rpm, but it must not yet
        // count as running.
        EXPECT_FALSE(working());
        EXPECT_GT(p.rpm(), 100);
        p.run(2);
        setKey(KeyPosition::On);
        p.run(6);
        EXPECT_TRUE(working());
        EXPECT_NEAR(p.rpm(), settings.idleRpm, 0.05f * settings.idleRpm);

        p.front().data.setAnalogue(InputData::Throttle, 1);
        float highest = 0;
        // The highest value starts at 0 and can only rise, so the condition stays false. The call
        // serves to look at the revs after every step for the full four seconds.
        p.runUntil([&] { return (highest = std::max(highest, p.rpm())) < 0; }, 4);
        // Allows from 10 below to 150 above the limit, so 2490 to 2650 for a limit of 2500.
        EXPECT_NEAR(highest, settings.rpmLimiterMax + 70, 80);
        EXPECT_EQ(p.state(VehicleData::Speed), 0);
    }
}

TEST_P(Drivetrain, OnlyAFrictionClutchStallsAnEngineThatCanStall) {
    p.front().gearbox.type = GearboxType::Manual;
    p.input()[InputData::ManualGear] = 3;
    p.set({.brake = 1});
    // Starts the engine again for each case, so a case that stalled does not spoil the next one.
    // Third gear and a held brake, set above, keep the bus from moving.
    const auto survives = [&](ClutchType clutch, bool canStall, float pedal) {
        p.front().clutch.type = clutch;
        p.front().engine.canStall = canStall;
        p.front().data.setAnalogue(InputData::Clutch, pedal);
        p.front().startEngine();
        p.run(4);
        return working();
    };
    EXPECT_TRUE(survives(ClutchType::TorqueConverter, true, 0));
    EXPECT_TRUE(survives(ClutchType::FrictionDisc, false, 0));
    EXPECT_TRUE(survives(ClutchType::FrictionDisc, true, 1));
    EXPECT_FALSE(survives(ClutchType::FrictionDisc, true, 0));
    // With the driveline set free, the very setup that has just stalled must keep running.
    p.front().data.set(Channel::Settings, SettingsData::DrivelineLock, SettingsData::kDrivelineFree);
    EXPECT_TRUE(survives(ClutchType::FrictionDisc, true, 0));
}

TEST_P(Drivetrain, TheAutomaticShiftsAtItsRevsAndNeverHunts) {
    std::vector<int> gears{0};
    float lastRpm = 0;
    const auto watch = [&] {
        const int gear = p.front().gear();
        // The change into first gear is left out, since it happens on pulling away and not at the
        // shifting revs.
        if (gear > gears.back() && gear > 1) {
            EXPECT_NEAR(lastRpm, 2720, 60);
        } else if (gear < gears.back()) {
            EXPECT_NEAR(lastRpm, 1280, 60);
        }
        if (gear != gears.back()) gears.push_back(gear);
        // Stored after the checks, so that they compare the revs of the step before the change. By
        // the time the new gear shows, the revs may already have moved.
        lastRpm = p.rpm();
    };
    // Thirty seconds at each speed give a nervous gearbox time to shift back and forth, and any
    // such change would add an entry to the list.
    for (const float speed : {19.0f, 33.0f, 56.0f, 80.0f}) p.cruise(speed, 0, 30, watch);
    p.set({});
    // The comma calls watch() on each step and then uses only the test for standstill.
    p.runUntil([&] { return watch(), p.state(VehicleData::Speed) == 0; }, 300);
    EXPECT_EQ(gears, (std::vector{0, 1, 2, 3, 4, 3, 2, 1}));
    EXPECT_EQ(p.state(VehicleData::Speed), 0);
    EXPECT_TRUE(working());
}

TEST_P(Drivetrain, TheShiftCounterMovesAManualLeverOnEachChange) {
    p.front().gearbox.type = GearboxType::Manual;
    // The difference from the last count moves the lever. From 1 to 3 is two gears up, from 3 to 9
    // would be six but stops at 4, from 9 to 8 is one down, and the drop to -20 ends in reverse,
    // -1.
    for (const auto& [count, gear] : {std::pair{1, 1}, {1, 1}, {3, 3}, {9, 4}, {8, 3}, {-20, -1}}) {
        p.input()[InputData::GearShift] = count;
        p.run(0.2f);
        EXPECT_EQ(p.front().gear(), gear);
        EXPECT_EQ(p.input()[InputData::ManualGear], gear);
    }
    p.set({.throttle = 1});
    p.run(4);
    // The channel holds whole millimetres per second with a sign, so -5 km/h reads about -1389.
    EXPECT_NEAR(float(p.state(VehicleData::Speed)), p.kmh() / 3.6f * 1000, 100);
    EXPECT_LT(p.kmh(), -5);
}

TEST_P(Drivetrain, AModThatSetsNothingStillDrivesOnItsBumpStops) {
    ModularVehicle& vehicle = p.front();
    vehicle.engine = {};
    vehicle.clutch = {};
    vehicle.differential = {};
    vehicle.brakes = {};
    vehicle.steering = {};
    vehicle.ackermannReference->setLocalPosition({});
    p.body().setMass(14500);
    // Supplies the values that a wheel has when nobody sets them, which are then copied over those
    // of the rig.
    const ModularWheel plain;
    for (const auto& wheel : p.bus().getAllInChildren<ModularWheel>()) {
        wheel->mass = plain.mass;
        wheel->suspensionDistance = plain.suspensionDistance;
        wheel->suspensionAnchor = plain.suspensionAnchor;
        wheel->springRate = plain.springRate;
        wheel->damperRate = plain.damperRate;
    }
    p.run(4);
    EXPECT_LT(length(p.body().velocity()), 0.001f);
    // The bus settles slightly below its usual height, by about 3 cm, and must lie still there
    // before it is asked to drive.
    EXPECT_NEAR(p.bus().position().y, -0.03f, 0.02f);
    EXPECT_LT(p.accelerateTo(60), 25);
    EXPECT_LT(p.brakeToRest(), 36);
}

} // namespace
} // namespace vantor
