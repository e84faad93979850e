/*
 * Supplies the raw sounds that the bakes mix. Continuous sources such as noise and tone take their
 * length and loop flag from a given Signal, and a Shape from envelope or burst gives a sound its
 * course over time. The one-shots build on these: ring sums decaying tones, and click, thump and
 * clank add a noise burst to it. Random values come from the caller's Dice, which moves on with
 * each draw, so the order of calls is part of the result.
 */
#include "bake/sounds/Generators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vantor::synth {
namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
// exp(-7) is about 0.0009, some 61 dB down, so a sound cut there ends without an audible step.
constexpr float kDecaysUntilSilent = 7.0f;

Signal noiseBurst(float attack, float decay, Dice& dice) {
    return noise(Signal::once(attack + decay * kDecaysUntilSilent), dice).shaped(burst(attack, decay));
}

} // namespace

// Each call takes one draw. The scaling by hand matters: the standard fixes what std::mt19937
// returns, but not how its distributions turn that into floats.
float Dice::between(float low, float high) {
    return low + (high - low) * float(double(engine_()) / std::mt19937::max());
}

// Needs at least one point, and the points in order of time. They are copied because the array
// behind an initializer_list is gone when the Shape is called later.
Shape envelope(std::initializer_list<std::pair<float, float>> points) {
    return [points = std::vector(points)](float time) {
        // Finds the first point later than `time`. Between {0.0, 400} and {0.3, 580}, a time of
        // 0.15 gives 490. Two points at the same time make a step, without a division by zero.
        const auto next = std::ranges::upper_bound(points, time, {}, &std::pair<float, float>::first);
        if (next == points.begin()) return next->second;
        const auto& [startTime, startValue] = *std::prev(next);
        if (next == points.end()) return startValue;
        return std::lerp(startValue, next->second, (time - startTime) / (next->first - startTime));
    };
}

Shape burst(float attack, float decay) {
    return [=](float time) { return time < attack ? time / attack : std::exp((attack - time) / decay); };
}

Signal noise(const Signal& like, Dice& dice) {
    Signal result = like;
    for (size_t i = 0; i < result.size(); ++i) result[i] = dice.between(-1.0f, 1.0f);
    return result;
}

Signal wander(const Signal& like, float hertz, Dice& dice) {
    std::vector<float> turns(size_t(std::max(2.0f, like.seconds() * hertz)));
    for (float& turn : turns) turn = dice.between(-1.0f, 1.0f);
    Signal result = like;
    for (size_t i = 0; i < result.size(); ++i) {
        // Whole numbers keep the position exact: with 28 turns over 176400 samples, sample 9450
        // gives progress 264600, hence turn 1 and t = 0.5.
        const size_t progress = i * turns.size();
        const size_t turn = progress / result.size();
        const float t = float(progress % result.size()) / float(result.size());
        // The modulo leads the last turn back to the first, which closes a loop. The cubic is flat
        // at each turn, so the drift has no corners.
        result[i] = std::lerp(turns[turn], turns[(turn + 1) % turns.size()], t * t * (3.0f - 2.0f * t));
    }
    return result;
}

Signal tone(const Signal& like, const Shape& hertz, std::span<const float> harmonics) {
    // Adds up cycles, so that a changing pitch bends the phase without a jump. The extra entry
    // holds the total at the very end, which the tuning needs.
    std::vector<double> cycles(like.size() + 1);
    for (size_t i = 0; i < like.size(); ++i) {
        cycles[i + 1] = cycles[i] + hertz(float(i) / kSampleRate) / kSampleRate;
    }
    // A 2 s loop at 50.2 Hz would break off after 100.4 cycles and click at the seam; scaling by
    // 100 / 100.4 makes it 100.
    const double tuning = like.isLoop() ? std::max(1.0, std::round(cycles.back())) / cycles.back() : 1.0;
    Signal result = like.blank();
    for (size_t i = 0; i < result.size(); ++i) {
        const auto phase = float(std::fmod(cycles[i] * tuning, 1.0) * kFullTurn);
        for (size_t h = 0; h < harmonics.size(); ++h) {
            result[i] += harmonics[h] * std::sin(phase * float(h + 1));
        }
    }
    return result;
}

Signal tone(const Signal& like, float hertz, std::initializer_list<float> harmonics) {
    return tone(like, envelope({{0.0f, hertz}}), std::span(harmonics.begin(), harmonics.size()));
}

Signal waveringTone(const Signal& like, float hertz, float waver, std::initializer_list<float> harmonics, Dice& dice) {
    // A slow drift plus half as much flutter stays within 1.5 either way, so a waver of 0.002
    // moves the pitch by at most 0.3 %.
    const Signal drift = wander(like, 3.0f, dice).add(wander(like, 37.0f, dice), 0.5f);
    const Shape pitch = [&](float time) { return hertz * (1.0f + waver * drift[sampleCount(time) % drift.size()]); };
    return tone(like, pitch, std::span(harmonics.begin(), harmonics.size())).modulated(wander(like, 9.0f, dice), 0.25f);
}

Signal scatter(const Signal& like, float perSecond, Dice& dice, const std::function<Signal()>& event) {
    Signal result = like.blank();
    for (auto left = std::lround(perSecond * like.seconds()); left > 0; --left) {
        const float strength = dice.between(0.3f, 1.0f);
        const float start = dice.between(0.0f, like.seconds());
        // Cubing favours quiet events: a strength of 0.65 becomes 0.27. A one-shot grows if an
        // event overhangs its end.
        result.add(event(), strength * strength * strength, start);
    }
    return result;
}

Signal crackle(const Signal& like, float perSecond, Dice& dice) {
    return scatter(like, perSecond, dice, [&] { return Signal::fromSamples({dice.between(-1.0f, 1.0f)}); });
}

// With mode frequencies given as ratios, `tuning` is the pitch in hertz. The empty result grows to
// the slowest mode: a decay of 0.06 s gives about 0.42 s.
Signal ring(std::span<const Mode> modes, float tuning) {
    constexpr float attack = 0.0004f;
    Signal result = Signal::once(0.0f);
    for (const Mode& mode : modes) {
        const Signal length = Signal::once(mode.decay * kDecaysUntilSilent);
        result.add(tone(length, mode.hertz * tuning).shaped(burst(attack, mode.decay)), mode.gain);
    }
    return result.withPeak(1.0f);
}

Signal click(float hertz, Dice& dice) {
    constexpr std::array<Mode, 4> modes{
        {{0.31f, 0.009f, 0.5f}, {1.0f, 0.005f, 1.0f}, {1.73f, 0.003f, 0.7f}, {2.9f, 0.002f, 0.4f}}};
    return ring(modes, hertz).add(noiseBurst(0.0002f, 0.003f, dice).band(hertz * 0.5f, 9000.0f)).withPeak(1.0f);
}

Signal thump(float hertz, Dice& dice) {
    constexpr std::array<Mode, 3> modes{{{1.0f, 0.06f, 1.0f}, {1.62f, 0.04f, 0.6f}, {2.75f, 0.025f, 0.4f}}};
    return ring(modes, hertz).add(noiseBurst(0.002f, 0.03f, dice).lowPass(hertz * 8.0f).withPeak(0.7f)).withPeak(1.0f);
}

Signal clank(float hertz, float decay, Dice& dice) {
    std::array<Mode, 6> modes{};
    float ratio = 1.0f;
    for (Mode& mode : modes) {
        mode = {ratio, decay / std::sqrt(ratio), dice.between(0.4f, 1.0f) / std::sqrt(ratio)};
        ratio *= dice.between(1.25f, 1.6f);
    }
    return ring(modes, hertz).add(noiseBurst(0.0003f, decay * 0.2f, dice).band(hertz, 8000.0f), 0.8f).withPeak(1.0f);
}

Signal airBlast(float seconds, float hertz, Dice& dice) {
    const Signal air = noise(Signal::once(seconds), dice);
    const std::array<Resonance, 3> valve{
        {{hertz, 5.0f, 1.0f}, {hertz * 1.47f, 8.0f, 0.8f}, {hertz * 2.2f, 4.0f, 0.6f}}};
    // `seconds` has to exceed about 0.035, or these points are out of order.
    const Shape pressure = envelope({{0.0f, 0.0f}, {0.012f, 1.0f}, {seconds * 0.35f, 0.75f}, {seconds, 0.0f}});
    const Signal jet = air.resonate(valve).add(air.band(hertz * 1.3f, 11000.0f), 0.35f).shaped(pressure);
    // The jet passes through `pressure` twice and the low rumble once: at a pressure of 0.5 the
    // jet is down to 0.25 but the rumble only to 0.5, which is what darkens the blast.
    Signal blast = air.resonate(hertz * 0.4f, 1.2f).scaled(0.45f).add(jet).shaped(pressure);
    blast = blast.modulated(wander(blast, 60.0f, dice), 0.18f).withPeak(1.0f);
    return blast.add(click(hertz * 0.3f, dice), 0.35f).withPeak(1.0f);
}

Signal beep(float hertz, float seconds) {
    constexpr float kEdge = 0.006f;
    const Shape gate = envelope({{0.0f, 0.0f}, {kEdge, 1.0f}, {seconds - kEdge, 0.85f}, {seconds, 0.0f}});
    return tone(Signal::once(seconds), hertz, {1.0f, 0.12f, 0.3f, 0.04f, 0.1f}).shaped(gate).withPeak(1.0f);
}

} // namespace vantor::synth
