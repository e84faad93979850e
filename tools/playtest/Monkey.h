#pragma once

#include "platform/input/Key.h"
#include "platform/math/Random.h"

#include <vector>

namespace vantor {

/// Presses keys, clicks and touches at random, for endurance runs.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : rng_(seed) {}
    /// Lets go of everything.
    ~Monkey();
    void step();

private:
    Vec2 somewhere();
    void toggleKey();

    Rng rng_;
    std::vector<Key> held_;
};

} // namespace vantor
