#pragma once

#include "bake/sounds/Generators.h"

#include <string>

namespace vantor::synth {

struct Speaker {
    std::string variant = "m3"; ///< An espeak-ng variant: m1 to m7 are men, f1 to f5 women.
    int wordsPerMinute = 165;
    int pitch = 50;      ///< 0..100.
    int intonation = 60; ///< 0 is a monotone, 100 is excited.
};

/// Speaks Brazilian Portuguese (UTF-8), with a peak of 1. Throws when espeak-ng or its voice is missing.
Signal speak(const std::string& text, const Speaker& speaker);

/// A loop of people talking at once, too muffled to follow.
Signal crowdMurmur(float seconds, int talkers, Dice& dice);

} // namespace vantor::synth
