/*
 * Checks the modular vehicle's settings from one table, in two ways. The first test drives the
 * same lap with and without each changed value and wants the readings to differ; the second writes
 * extreme values and wants speeds, positions and wheels to stay finite. Both build a new vehicle
 * for each run and apply a row's context before its value. A row added to the table is therefore
 * covered by both tests.
 */
#include "Proving.h"

namespace vantor {
namespace {

using Settings = EngineTest;
using Context = void (*)(ModularVehicle&);

/// A number that a mod can write, another sane value for it, and the set-up in which it counts.
struct Setting {
    const char* name;
    std::function<void(ModularVehicle&, float)> write;
    // Has to move some reading of the lap by more than 1, or the first test fails for this row.
    float other;
    // Null when the setting already counts on the rig as built.
    Context context = nullptr;
};

// Expands to two initialisers, the path as text and a function that assigns to it, so a row in the
// table goes on with the other value and, if needed, the context.
#define FIELD(path) #path, [](ModularVehicle & v, float value) { v.path = value; }
// For members that are not floats: the value is cut to a whole number and then cast to the
// member's own type. A direct cast of NaN or 1e30f to an integer is undefined in C++, and the
// second test writes both.
#define WHOLE(path) #path, [](ModularVehicle & v, float value) { v.path = decltype(v.path)(truncateToInt(value)); }
// Writes the value to each modular wheel under the vehicle, so an effect can't be hidden by wheels
// that kept the old one.
#define WHEEL(path)                                                                                                    \
#path, [](ModularVehicle& v, float value) {                                                                        \
        for (const auto& wheel : v.object().getAllInChildren<ModularWheel>()) wheel->path = value;                     \
    }

void manual(ModularVehicle& v) {
    v.gearbox.type = GearboxType::Manual;
    // Assigns the whole clutch, so its fields not named here go back to their defaults.
    v.clutch = {.type = ClutchType::FrictionDisc, .maxTorqueTransfer = 450};
}
// Brings the limiter down to 2200 rpm for the rows that only count once the engine runs into it.
void lowLimiter(ModularVehicle& v) { v.engine.rpmLimiterMax = 2200; }
void clutchPack(ModularVehicle& v) { v.differential.type = DifferentialType::ClutchPack; }
void torqueBias(ModularVehicle& v) { v.differential.type = DifferentialType::TorqueBias; }

// The second test also writes one wild value to every row together, with no context, so a row must
// be writable on the rig as built.
const Setting kSettings[] = {
    {FIELD(engine.idleRpm), 900},
    {FIELD(engine.idleTorque), 100},
    {FIELD(engine.idleCurveBias), 0.9f},
    {FIELD(engine.peakRpm), 2500},
    {FIELD(engine.peakTorque), 900},
    {FIELD(engine.peakCurveBias), 0.5f},
    {FIELD(engine.maxRpm), 2500},
    {FIELD(engine.inertia), 4},
    {FIELD(engine.frictionTorque), 100},
    {FIELD(engine.rotationalFriction), 1},
    {FIELD(engine.viscousFriction), 0.08f},
    {WHOLE(engine.rpmLimiter), 0, lowLimiter},
    {FIELD(engine.rpmLimiterMax), 2200},
    {FIELD(engine.rpmLimiterCutoffTime), 0.6f, lowLimiter},
    {WHOLE(engine.idleControl), 0},
    {FIELD(engine.maxIdleThrottle), 0.2f},
    {WHOLE(engine.canStall), 0, manual},
    {FIELD(engine.stallBias), 1, manual},
    {FIELD(engine.stalledFrictionTorque), 1000},
    {FIELD(engine.starterMotorBias), 0.2f},
    {FIELD(clutch.lockRpm), 1200},
    {FIELD(clutch.lockRatioBias), 0.5f},
    {FIELD(clutch.maxTorqueTransfer), 200, manual},
    {FIELD(gearbox.forwardRatios[1]), 3},
    {FIELD(gearbox.reverseRatios[0]), -3},
    {FIELD(gearbox.manualShiftTime), 1.5f, manual},
    {FIELD(gearbox.automaticTransitionTime), 1.5f},
    {FIELD(gearbox.automaticShiftInterval), 8},
    {FIELD(gearbox.automaticGearDownRpm), 700},
    {FIELD(gearbox.automaticGearUpRpm), 2200},
    {WHOLE(gearbox.automaticStartGear), 2},
    {FIELD(gearbox.automaticSecondGearMinSpeed), 9},
    {FIELD(steering.maxSteerAngle), 20},
    {FIELD(steering.toeAngle), 4},
    {WHOLE(steering.ackermann), 0},
    {FIELD(brakes.maxBrakeTorque), 8000},
    {FIELD(brakes.brakeBias), 1},
    {FIELD(brakes.handbrakeTorque), 3000},
    {FIELD(brakes.handbrakeAxle), 0.5f},
    {WHOLE(differential.type), 1},
    {FIELD(differential.gearRatio), 3},
    {FIELD(differential.preload), 2000},
    {FIELD(differential.powerStiffness), 1},
    {FIELD(differential.coastStiffness), 1},
    {FIELD(differential.clutchPreload), 2000, clutchPack},
    {FIELD(differential.clutchPackFriction), 1, clutchPack},
    {FIELD(differential.powerAngle), 15, clutchPack},
    {FIELD(differential.coastAngle), 10, clutchPack},
    {FIELD(differential.torquePreload), 2000, torqueBias},
    {FIELD(differential.powerRatio), 1, torqueBias},
    {FIELD(differential.coastRatio), 1, torqueBias},
    {WHEEL(mass), 600},
    {WHEEL(radius), 0.6f},
    {WHEEL(center.x), 0.3f},
    {WHEEL(suspensionDistance), 0.1f},
    {WHEEL(suspensionAnchor), 0.8f},
    {WHEEL(springRate), 400000},
    {WHEEL(damperRate), 5000},
    {WHEEL(groundPenetration), 0.05f},
};

/// Starts, drives, turns, coasts, brakes, reverses and switches off. Gives readings in which 1 is plain to a player.
std::vector<float> lap(Engine& engine, float step, Context context,
                       const std::function<void(ModularVehicle&)>& change) {
    // Each lap has its own vehicle, gone on return, so two laps differ only by what change() did.
    Proving p(engine, RigShape::CityBus, step);
    // The context goes first, or it would undo the change: manual() sets the clutch's
    // maxTorqueTransfer to 450, and its row then lowers that to 200.
    if (context) context(p.front());
    change(p.front());
    // Together the legs last 25 s. The key and the lever are written on every leg, while an
    // automatic gearbox gets its direction from the sign of the throttle in set().
    const struct {
        KeyPosition key;
        int lever;
        Proving::Controls controls;
        float seconds;
    } legs[] = {
        {KeyPosition::Off, 0, {}, 1},
        {KeyPosition::Start, 0, {}, 3},
        {KeyPosition::On, 1, {.throttle = 1, .steer = 1}, 6},
        {KeyPosition::On, 2, {.throttle = 1, .steer = 1}, 3},
        {KeyPosition::On, 2, {.steer = 1}, 5},
        {KeyPosition::On, 2, {.handbrake = 0.5f}, 1},
        {KeyPosition::On, 2, {.brake = 0.5f}, 4},
        {KeyPosition::On, -1, {.throttle = -1}, 2},
    };
    std::vector<float> readings;
    for (const auto& leg : legs) {
        p.input()[InputData::Key] = int(leg.key);
        p.input()[InputData::ManualGear] = leg.lever;
        p.set(leg.controls);
        // A quarter of a second is exact in binary, so the 6 s leg gives exactly 24 samples. A lap
        // gives 100 samples of seven readings, and the caller compares two laps index by index.
        for (float time = 0; time < leg.seconds; time += 0.25f) {
            p.run(0.25f);
            const Vec3 place = p.bus().position();
            // The factors set what counts as 1: half a km/h, 50 rpm, 10 cm along the ground, 1 cm
            // of height, or a sideways lean of about 0.1 degrees. An engine that runs in one lap
            // and not in the other counts as 2.
            readings.insert(readings.end(), {p.kmh() * 2, p.rpm() / 50, place.x * 10, place.y * 100, place.z * 10,
                                             p.bus().right().y * 500, float(p.state(VehicleData::EngineWorking)) * 2});
        }
    }
    return readings;
}

TEST_F(Settings, EveryOneThatAModCanWriteHasAnEffect) {
    for (const float step : kPhysicsSteps) {
        for (const Setting& setting : kSettings) {
            // The baseline has the same context, so the context itself never passes for an effect.
            const auto before = lap(engine, step, setting.context, [](ModularVehicle&) {});
            const auto after =
                lap(engine, step, setting.context, [&](ModularVehicle& v) { setting.write(v, setting.other); });
            float effect = 0;
            // The largest difference at any moment decides. A NaN reading compares false in
            // std::max and so doesn't count as an effect.
            for (std::size_t i = 0; i < before.size(); ++i) effect = std::max(effect, std::abs(after[i] - before[i]));
            EXPECT_GT(effect, 1) << setting.name;
        }
    }
}

TEST_F(Settings, WildValuesLeaveEverythingFinite) {
    const auto expectFinite = [&](const char* name, Context context,
                                  const std::function<void(ModularVehicle&)>& change) {
        const auto finiteState = [](const Ref<Wheel>& wheel) {
            // One test covers both numbers, since a NaN or an infinity in either survives the
            // addition.
            return std::isfinite(wheel->state().combinedSlip() + wheel->rpm());
        };
        // Runs at the longer of the two steps. The constructor has already started the engine, so
        // no key is turned here.
        Proving p(engine, RigShape::CityBus, kPhysicsSteps[1]);
        if (context) context(p.front());
        change(p.front());
        p.input()[InputData::ManualGear] = 1;
        // Full throttle while steering, then both brakes, then reverse, all on the same vehicle,
        // so harm done in one stage is still there in the next.
        for (const Proving::Controls& controls : {Proving::Controls{1, 0, 1}, {0, 1, 0, 1}, {-1}}) {
            p.set(controls);
            p.run(1.5f);
            EXPECT_TRUE(std::isfinite(p.kmh() + p.front().engineState().rpm())) << name;
            // Catches a vehicle flung away at a finite speed. A NaN position fails too, because it
            // is not less than 500.
            EXPECT_LT(length(p.bus().position()), 500) << name;
            EXPECT_TRUE(std::ranges::all_of(p.bus().getAllInChildren<Wheel>(), finiteState)) << name;
        }
    };
    for (const float wild : {0.0f, -5.0f, 1e30f, INFINITY, -INFINITY, NAN}) {
        SCOPED_TRACE(wild);
        for (const Setting& setting : kSettings)
            expectFinite(setting.name, setting.context, [&](ModularVehicle& v) { setting.write(v, wild); });
        expectFinite("all at once", nullptr, [&](ModularVehicle& v) {
            for (const Setting& setting : kSettings) setting.write(v, wild);
        });
        // The mass belongs to the rigid body and not to the vehicle's settings, so it has no row
        // in the table.
        expectFinite("body mass", nullptr, [&](ModularVehicle& v) { v.object().get<RigidBody>()->setMass(wild); });
    }
    expectFinite("no gears", nullptr,
                 [](ModularVehicle& v) { v.gearbox.forwardRatios = v.gearbox.reverseRatios = {}; });
}

} // namespace
} // namespace vantor
