/*
 * Builds engine sound from single firings. firingsOf times them along the rpm curve, and runEngine
 * turns each into a gas pulse and some mechanical taps, from which it derives exhaust, knock,
 * intake and gears as separate parts. heardOutside mixes those parts, and heardInside muffles that
 * mix and adds what the frame carries. runSteadily is the same run with constant speed and load,
 * cut to a length that loops.
 */
#include "bake/sounds/EngineModel.h"

#include <algorithm>
#include <cmath>

namespace vantor::synth {
namespace {

constexpr float kLoopSeconds = 2.4f;
/// Each cylinder's departure from the mean, in firing order.
constexpr std::array kCylinderBias{0.9f, -0.6f, 0.2f, -1.0f, 0.7f, -0.2f};

struct Firing {
    float time;
    float interval; ///< Seconds until the next one.
    float bias;
};

std::vector<Firing> firingsOf(const EngineModel& model, float seconds, const Shape& rpm) {
    std::vector<Firing> firings;
    // Time is kept as a double, since rounding errors would add up over many small steps.
    for (double time = 0.0;;) {
        // The floor of 40 rpm keeps the interval finite when the curve drops to zero.
        const float interval = 1.0f / model.firingHertz(std::max(rpm(float(time)), 40.0f));
        // Leaves out a firing that would fall on the loop's end and double the first one, even if
        // rounding puts it slightly early. With an interval of 0.1 s in 2.4 s, 2.3 is kept and 2.4
        // is not.
        if (time + interval * 0.5f > seconds) return firings;
        const size_t cylinder = firings.size() % size_t(model.cylinders);
        // The bias belongs to the cylinder, so the same unevenness returns each cycle and gives
        // the idle its rhythm. Beyond six cylinders the table repeats.
        firings.push_back({float(time), interval, kCylinderBias[cylinder % kCylinderBias.size()]});
        time += interval;
    }
}

/// The rush of gas as an exhaust valve opens. Load makes its front steeper, and so the note harder.
Signal blowDown(float interval, float load) {
    const float rise = interval * std::lerp(0.11f, 0.05f, std::clamp(load, 0.0f, 1.0f));
    // Ten rise times are enough: the pulse has by then fallen to about 0.001 of its peak.
    Signal pulse = Signal::once(rise * 10.0f);
    for (size_t i = 0; i < pulse.size(); ++i) {
        const float age = float(i) / kSampleRate / rise;
        // Peaks at exactly 1 when the age is 1, so the steepness doesn't change the pulse's
        // height.
        pulse[i] = age * std::exp(1.0f - age);
    }
    return pulse;
}

Signal tap(float decay, Dice& dice) { return noise(Signal::once(decay * 6.0f), dice).shaped(burst(0.0002f, decay)); }

} // namespace

EngineRun runEngine(const EngineModel& model, const Signal& like, const Shape& rpm, const Shape& load, Dice& dice) {
    Signal pulses = like.blank();
    Signal taps = like.blank();
    for (const Firing& firing : firingsOf(model, like.seconds(), rpm)) {
        const float effort = load(firing.time);
        const float strength = (1.0f + model.unevenness * firing.bias) * dice.around(0.07f);
        const float start = firing.time + firing.interval * (0.1f + 0.12f * model.unevenness * firing.bias);
        // Load may be negative when the engine is being driven by the wheels; -0.5 gives a factor
        // of 0.4.
        pulses.add(blowDown(firing.interval, effort), strength * (0.6f + 0.4f * effort), start);
        // No combustion knock without load. Squaring the strength makes uneven cylinders stand out
        // more here than in the exhaust.
        if (effort >= 0.0f) taps.add(tap(0.0016f, dice), strength * strength * dice.around(0.2f), start);
        // The valves and the injector tick between the firings.
        taps.add(tap(0.0005f, dice), 0.3f * dice.around(0.4f), start + firing.interval * 0.42f);
        taps.add(tap(0.0004f, dice), 0.2f * dice.around(0.4f), start + firing.interval * 0.71f);
    }

    // The pulses gate the noise, so the rasp comes in bursts with the firings and not as a steady
    // hiss.
    const Signal rasp = noise(pulses, dice).band(250.0f, 2200.0f).modulated(pulses, 12.0f);
    // The pulses are all positive, and the high-pass takes out the resulting offset. The echo is
    // negative because a pressure wave returns inverted from a pipe's open end.
    const Signal gas = pulses.highPass(20.0f).add(rasp, 0.035f).echoed(model.pipeSeconds, -0.4f);
    // Turns per second times teeth: 600 rpm with 30 teeth would mesh at 300 Hz.
    const Shape meshHertz = [&](float time) { return rpm(time) / 60.0f * model.timingGearTeeth; };
    constexpr std::array kMeshHarmonics{1.0f, 0.45f, 0.15f};
    return {
        .exhaust = gas.resonate(model.muffler).add(gas.lowPass(1400.0f), 0.4f),
        .knock = taps.resonate(model.block).add(taps.band(900.0f, 7000.0f), 0.12f),
        .intake = noise(pulses, dice).band(180.0f, 1100.0f).modulated(pulses, 3.0f),
        .gears = tone(pulses, meshHertz, kMeshHarmonics).modulated(pulses, 0.8f),
    };
}

EngineRun runSteadily(const EngineModel& model, float rpm, float load, Dice& dice) {
    const float cycleSeconds = 120.0f / rpm;
    // A cycle takes two turns, and the loop must hold whole cycles to join up. At 620 rpm, 12.4
    // cycles round to 12, or about 2.32 s. Below 25 rpm the count would round to zero.
    const Signal length = Signal::loop(std::round(kLoopSeconds / cycleSeconds) * cycleSeconds);
    return runEngine(model, length, envelope({{0.0f, rpm}}), envelope({{0.0f, load}}), dice);
}

Signal heardOutside(const EngineModel& model, const EngineRun& run, float load) {
    Signal mix = run.exhaust.withRms(1.0f);
    // Under load the exhaust and intake take over, so knock is given a smaller share.
    mix.blend(run.knock, model.knock * std::lerp(0.42f, 0.3f, load));
    mix.blend(run.intake, std::lerp(0.12f, 0.22f, load));
    return mix.blend(run.gears, 0.035f);
}

Signal heardInside(const EngineModel& model, const EngineRun& run, float load) {
    constexpr std::array<Resonance, 3> kPanels{{{92.0f, 3.0f, 0.7f}, {176.0f, 4.0f, 0.9f}, {345.0f, 4.0f, 0.6f}}};
    const Signal outside = heardOutside(model, run, load);
    // Restoring the level after filtering gives the shares blended in below a fixed base, however
    // much the cabin muffles.
    Signal mix = outside.lowPass(model.cabinHertz).add(outside.resonate(kPanels)).withRms(1.0f);
    // Knock and gear noise travel through the frame, not the air.
    mix.blend(run.knock.lowPass(model.cabinHertz * 1.6f), 0.16f * model.knock);
    return mix.blend(run.gears.lowPass(model.cabinHertz * 2.0f), 0.035f).inRoom(0.16f, 0.3f);
}

} // namespace vantor::synth
