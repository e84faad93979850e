/*
 * Synthesises the engine clips: drone, bands, start and stop for three bus models, a set for the
 * lorry, and idle and driving loops for traffic. A constexpr EngineModel goes through runEngine or
 * runSteadily, which give an EngineRun of separate sounds; heardOutside or heardInside mixes that,
 * and saveClip takes the result with a name and a level. bakeEngines passes one Dice through it
 * all, so a draw added or removed in one clip also changes the noise in the clips baked after it.
 */
#include "bake/sounds/EngineModel.h"
#include "bake/sounds/SoundBank.h"
#include "content/sounds/EngineClips.h"

#include <cmath>

namespace vantor::synth {
namespace {

constexpr float kLoopLevel = 0.2f;

/// A big, well-muffled six, far back under the floor.
constexpr EngineModel kCoach{
    .cylinders = 6,
    .unevenness = 0.12f,
    .pipeSeconds = 0.0105f,
    .muffler = {{{68.0f, 1.6f, 1.0f}, {155.0f, 2.5f, 0.9f}, {330.0f, 3.0f, 0.6f}}},
    .block = {{{620.0f, 5.0f, 1.0f}, {1080.0f, 7.0f, 0.9f}, {1750.0f, 8.0f, 0.6f}, {2900.0f, 6.0f, 0.3f}}},
    .knock = 0.6f,
    .timingGearTeeth = 41.0f,
    .cabinHertz = 520.0f};

/// A rough six beside the driver.
constexpr EngineModel kCityBus{
    .cylinders = 6,
    .unevenness = 0.3f,
    .pipeSeconds = 0.0162f,
    .muffler = {{{95.0f, 2.0f, 0.8f}, {235.0f, 3.0f, 1.2f}, {520.0f, 3.5f, 1.2f}}},
    .block = {{{790.0f, 6.0f, 1.0f}, {1350.0f, 9.0f, 1.1f}, {2150.0f, 9.0f, 0.9f}, {3600.0f, 7.0f, 0.5f}}},
    .knock = 1.0f,
    .timingGearTeeth = 33.0f,
    .cabinHertz = 1150.0f};

/// A small, clattery four.
constexpr EngineModel kMinibus{
    .cylinders = 4,
    .unevenness = 0.2f,
    .pipeSeconds = 0.0078f,
    .muffler = {{{120.0f, 1.8f, 0.9f}, {290.0f, 3.0f, 1.3f}, {680.0f, 3.0f, 1.2f}}},
    .block = {{{1050.0f, 6.0f, 0.9f}, {1800.0f, 8.0f, 1.1f}, {2900.0f, 9.0f, 1.0f}, {4500.0f, 7.0f, 0.6f}}},
    .knock = 1.1f,
    .timingGearTeeth = 27.0f,
    .cabinHertz = 1400.0f};

// Baked both as a full set by bakeLorryEngine and as two loops by bakeTrafficEngines, so a change
// here alters both.
constexpr EngineModel kLorry{
    .cylinders = 6,
    .unevenness = 0.38f,
    .pipeSeconds = 0.0135f,
    .muffler = {{{80.0f, 2.5f, 1.0f}, {190.0f, 3.0f, 1.3f}, {430.0f, 4.0f, 1.0f}}},
    .block = {{{700.0f, 6.0f, 1.0f}, {1200.0f, 8.0f, 1.0f}, {1950.0f, 8.0f, 0.8f}, {3200.0f, 6.0f, 0.4f}}},
    .knock = 0.9f,
    .timingGearTeeth = 37.0f,
    .cabinHertz = 900.0f};

constexpr EngineModel kCar{
    .cylinders = 4,
    .unevenness = 0.08f,
    .pipeSeconds = 0.0125f,
    .muffler = {{{110.0f, 1.5f, 1.0f}, {250.0f, 2.0f, 0.7f}, {560.0f, 2.5f, 0.5f}}},
    .block = {{{1500.0f, 4.0f, 0.8f}, {2600.0f, 5.0f, 1.0f}, {4100.0f, 6.0f, 0.7f}, {5900.0f, 5.0f, 0.4f}}},
    .knock = 0.2f,
    .timingGearTeeth = 21.0f,
    .cabinHertz = 700.0f};

// Twelve cylinders fire twice as often as six: 600 rpm gives 600 / 120 x 12 = 60 Hz.
constexpr EngineModel kLocomotive{
    .cylinders = 12,
    .unevenness = 0.5f,
    .pipeSeconds = 0.021f,
    .muffler = {{{52.0f, 2.0f, 1.0f}, {125.0f, 2.5f, 1.2f}, {270.0f, 3.0f, 1.0f}}},
    .block = {{{380.0f, 5.0f, 1.0f}, {690.0f, 7.0f, 1.0f}, {1150.0f, 8.0f, 0.7f}, {2100.0f, 6.0f, 0.3f}}},
    .knock = 0.8f,
    .timingGearTeeth = 96.0f,
    .cabinHertz = 600.0f};

Signal steadyOutside(const EngineModel& model, float rpm, float load, Dice& dice) {
    return heardOutside(model, runSteadily(model, rpm, load, dice), load);
}

/// Where the drone's harmonics end and those of the other loops begin.
float droneLimit(const EngineModel& model, float rpm) { return model.firingHertz(rpm) * 2.5f; }

// The rpm and load shapes share one clock. Load stays below 0 until just after 0.25 s, so the
// cylinders only pump while the starter turns them; it reaches 1 at 0.35 s, as the revs climb
// towards 880.
Signal startUp(const EngineModel& model, Dice& dice) {
    const Signal length = Signal::once(1.8f);
    const Shape rpm = envelope({{0.0f, 200.0f}, {0.3f, 250.0f}, {0.65f, 880.0f}, {1.3f, 650.0f}});
    const Shape load = envelope({{0.25f, -0.3f}, {0.35f, 1.0f}, {0.65f, 0.9f}, {1.0f, 0.1f}});
    // heardOutside takes one load for the whole clip, hence the fixed 0.5. The peak of 1 makes the
    // gains below shares of the engine's level.
    Signal sound = heardOutside(model, runEngine(model, length, rpm, load, dice), 0.5f).withPeak(1.0f);

    // The starter labours against each compression, then spins free as the engine catches.
    const Shape spin = envelope({{0.0f, 400.0f}, {0.3f, 580.0f}, {0.5f, 1050.0f}, {0.9f, 300.0f}});
    // The sine takes radians, so 68 means about 10.8 swings a second, each 8 % either way.
    const Shape labouring = [&](float time) { return spin(time) * (1.0f + 0.08f * std::sin(time * 68.0f)); };
    constexpr std::array kPinion{1.0f, 0.7f, 0.6f, 0.3f, 0.25f, 0.1f};
    const Signal starter = tone(length, labouring, kPinion).add(noise(length, dice).band(900.0f, 4000.0f), 1.5f);
    sound.add(starter.shaped(envelope({{0.0f, 0.0f}, {0.05f, 1.0f}, {0.45f, 1.0f}, {0.8f, 0.0f}})).withPeak(0.3f));
    return sound.add(clank(480.0f, 0.03f, dice), 0.4f).shaped(envelope({{0.8f, 1.0f}, {1.8f, 0.0f}}));
}

Signal shutDown(const EngineModel& model, Dice& dice) {
    const Shape rpm = envelope({{0.1f, 650.0f}, {0.7f, 300.0f}, {1.3f, 70.0f}});
    const Shape load = envelope({{0.15f, 0.1f}, {0.4f, -0.2f}});
    const EngineRun run = runEngine(model, Signal::once(1.4f), rpm, load, dice);
    Signal sound = heardOutside(model, run, 0.0f).shaped(envelope({{0.6f, 1.0f}, {1.4f, 0.0f}})).withPeak(1.0f);
    // Both are added after the fade, which would otherwise silence them. The blast starts at 1.45
    // s, past the engine's 1.4 s, so add lengthens the clip to 1.95 s.
    return sound.add(thump(48.0f, dice), 0.45f, 1.15f).add(airBlast(0.5f, 2600.0f, dice), 0.25f, 1.45f);
}

// Splits the sound by frequency: the drone keeps the low exhaust harmonics and each band drops
// them, so a band laid over the drone does not double them. A six at 600 rpm fires at 30 Hz and
// gets a limit of 75 Hz, between its harmonics at 60 and 90 Hz.
void bakeBusEngine(const std::string& folder, const EngineModel& model, Dice& dice) {
    const float limit = droneLimit(model, kEngineDrone.rpm);
    const Signal exhaust = runSteadily(model, kEngineDrone.rpm, 0.5f, dice).exhaust;
    // Filtering twice doubles the slope to 24 dB an octave.
    saveClip(folder + kEngineDrone.name, exhaust.lowPass(limit * 1.2f).lowPass(limit * 1.2f), kLoopLevel);

    // One run feeds both clips, so inside and outside are the same engine cycles heard from two
    // places.
    const auto saveBand = [&](const EngineClip& clip, float load) {
        const EngineRun run = runSteadily(model, clip.rpm, load, dice);
        const float cut = droneLimit(model, clip.rpm);
        const std::string name = folder + clip.name;
        saveClip(name + "_outside", heardOutside(model, run, load).highPass(cut).highPass(cut), kLoopLevel);
        saveClip(name + "_inside", heardInside(model, run, load).highPass(cut).highPass(cut), kLoopLevel);
    };
    for (const EngineClip& clip : kEngineBands) saveBand(clip, 0.1f);
    for (const EngineClip& clip : kEngineLoadBands) saveBand(clip, 1.0f);

    // Not high-passed, so this clip keeps the low harmonics that the bands leave out.
    saveClip(folder + kEngineWhole.name, steadyOutside(model, kEngineWhole.rpm, 0.5f, dice), kLoopLevel);
    saveClip(folder + "start", startUp(model, dice), 0.5f);
    saveClip(folder + "stop", shutDown(model, dice), 0.35f);
}

/// Every band on and off load, for the self-contained engine sound.
void bakeLorryEngine(Dice& dice) {
    const std::string folder = "engine/lorry/";
    for (const EngineClip& clip : kEngineBands) {
        saveClip(folder + clip.name + "_off", steadyOutside(kLorry, clip.rpm, 0.0f, dice), kLoopLevel * 0.6f);
        // Compares addresses, so clip has to stay a reference: a copy would never match, and the
        // first band would get an "_on" clip too.
        if (&clip == &kEngineBands.front()) continue;
        saveClip(folder + clip.name + "_on", steadyOutside(kLorry, clip.rpm, 1.0f, dice), kLoopLevel);
    }
    const Signal flatOut = steadyOutside(kLorry, kEngineBands.back().rpm, 1.0f, dice);
    // Scaling by 3 before the saturation flattens the sine almost to a square wave, so the
    // modulation below switches the gain between about 0.3 and 1.7, nine times a second.
    const Signal fuelCuts = tone(flatOut, 9.0f).scaled(3.0f).saturated(1.0f);
    saveClip(folder + "limiter", flatOut.modulated(fuelCuts, 0.7f), kLoopLevel);
}

void bakeTrafficEngines(Dice& dice) {
    struct Vehicle {
        TrafficEngine engine;
        const EngineModel& model;
        float tyreNoise;
    };
    const std::array<Vehicle, 4> vehicles{{{kCarEngine, kCar, 0.8f},
                                           {kLorryEngine, kLorry, 0.3f},
                                           {kBusEngine, kCityBus, 0.25f},
                                           {kLocomotiveEngine, kLocomotive, 0.1f}}};
    for (const Vehicle& vehicle : vehicles) {
        const std::string name = std::string("traffic/") + vehicle.engine.name;
        saveClip(name + "_idle", steadyOutside(vehicle.model, vehicle.engine.idleRpm, 0.0f, dice), kLoopLevel * 0.5f);
        // An RMS of 1 turns tyreNoise into a ratio to the engine: 0.8 nearly matches the car's,
        // 0.1 is faint behind the locomotive's.
        Signal driving = steadyOutside(vehicle.model, vehicle.engine.drivingRpm, 0.6f, dice).withRms(1.0f);
        driving.blend(noise(driving, dice).resonate(850.0f, 0.9f).lowPass(2500.0f), vehicle.tyreNoise);
        saveClip(name + "_driving", driving, kLoopLevel);
    }
}

} // namespace

void bakeEngines() {
    Dice dice(1);
    bakeBusEngine("engine/coach/", kCoach, dice);
    bakeBusEngine("engine/city/", kCityBus, dice);
    bakeBusEngine("engine/minibus/", kMinibus, dice);
    bakeLorryEngine(dice);
    bakeTrafficEngines(dice);
}

} // namespace vantor::synth
