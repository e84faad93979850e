#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Time.h"

#include <utility>

namespace vantor::Randomizer {

struct RandomizadorDeListas {
    /// Shuffles in place. The clock is the seed, so two calls within a millisecond shuffle alike.
    template <class List> static void Randomize(List& list) {
        const Time::DateTime now = Time::localTime();
        Rng rng(now.stamp() + std::to_string(now.millisecond));
        const int count = int(std::size(list));
        for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[rng.range(i, count)]);
    }
};

} // namespace vantor::Randomizer
