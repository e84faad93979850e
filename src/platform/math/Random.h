#pragma once

#include "platform/math/Math.h"

#include <iterator>
#include <string_view>

namespace vantor {

/// A small generator that gives the same numbers everywhere. Builders own one each, so that content
/// depends neither on the order of loading nor on the thread.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : state_(seed) {}
    explicit Rng(std::string_view name);

    std::uint32_t next();
    int range(int low, int top);       ///< Excludes `top`; gives `low` when the two are equal.
    float range(float low, float top); ///< Includes `top`.
    float value() { return range(0.0f, 1.0f); }
    bool chance(float probability) { return value() < probability; }
    /// One item of a list that is not empty.
    template <class List> const auto& pick(const List& list) { return list[range(0, int(std::size(list)))]; }

private:
    std::uint64_t state_;
};

/// The generator that the game's rules share. Main thread only.
namespace Random {
Rng& shared();
void seed(std::uint64_t seed);
inline int range(int low, int top) { return shared().range(low, top); }
inline float range(float low, float top) { return shared().range(low, top); }
inline float value() { return shared().value(); }
Vec3 insideUnitSphere();
} // namespace Random

} // namespace vantor
