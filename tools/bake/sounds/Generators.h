#pragma once

#include "bake/sounds/Signal.h"

#include <initializer_list>
#include <random>
#include <utility>

namespace vantor::synth {

/// Chance that comes out the same in every bake.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    float between(float low, float high);
    /// A factor within `spread` of 1.
    float around(float spread) { return between(1.0f - spread, 1.0f + spread); }

private:
    std::mt19937 engine_;
};

/// One way in which a struck thing rings.
struct Mode {
    float hertz;
    float decay; ///< Seconds to fall to a third.
    float gain;
};

/// Straight lines through (seconds, value) points; flat outside them.
Shape envelope(std::initializer_list<std::pair<float, float>> points);
/// Rises in `attack` seconds, then dies away.
Shape burst(float attack, float decay);

// These take their length, and whether they loop, from `like`.

Signal noise(const Signal& like, Dice& dice);
/// Drifts smoothly within -1..1, turning about `hertz` times a second.
Signal wander(const Signal& like, float hertz, Dice& dice);
/// A tone with the given strength of each harmonic. On a loop it is tuned to a whole number of cycles.
Signal tone(const Signal& like, const Shape& hertz, std::span<const float> harmonics);
Signal tone(const Signal& like, float hertz, std::initializer_list<float> harmonics = {1.0f});
/// A tone whose pitch wavers by the fraction `waver`, as anything that rubs or meshes does.
Signal waveringTone(const Signal& like, float hertz, float waver, std::initializer_list<float> harmonics, Dice& dice);
/// Scatters `perSecond` events, most of them quiet.
Signal scatter(const Signal& like, float perSecond, Dice& dice, const std::function<Signal()>& event);
/// Scattered single-sample clicks: the raw stuff of gravel, rain and scraping.
Signal crackle(const Signal& like, float perSecond, Dice& dice);

// One-shots, with a peak of 1.

Signal ring(std::span<const Mode> modes, float tuning = 1.0f);
/// Hard plastic or a small latch.
Signal click(float hertz, Dice& dice);
/// Something heavy meeting rubber.
Signal thump(float hertz, Dice& dice);
/// Loose steel.
Signal clank(float hertz, float decay, Dice& dice);
/// Compressed air through a valve; it darkens as the pressure falls.
Signal airBlast(float seconds, float hertz, Dice& dice);
/// An electronic sounder.
Signal beep(float hertz, float seconds);

} // namespace vantor::synth
