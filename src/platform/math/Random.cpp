/*
 * Turns a 64-bit counter into well-mixed numbers; ranges, and the shared generator's points, are
 * drawn from it.
 */
#include "platform/math/Random.h"

namespace vantor {

Rng::Rng(std::string_view name) : state_(0xcbf29ce484222325u) {
    // FNV-1a. The cast matters because the sign of char differs between platforms.
    for (char c : name) state_ = (state_ ^ std::uint8_t(c)) * 0x100000001b3u;
}

std::uint32_t Rng::next() {
    // SplitMix64: neighbouring seeds give unrelated numbers.
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15u;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9u;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111ebu;
    return std::uint32_t((mixed ^ mixed >> 31) >> 32);
}

int Rng::range(int low, int top) {
    const std::int64_t span = std::int64_t(top) - low;
    // Scales 32 random bits to 0..span - 1: a span of 6 gives at most 5. When top is below low it
    // counts down, so range(5, 2) gives 5, 4 or 3.
    const auto step = std::int64_t(std::uint64_t(next()) * std::uint64_t(std::abs(span)) >> 32);
    return int(span >= 0 ? low + step : low - step);
}

float Rng::range(float low, float top) {
    // 24 bits fit a float exactly, so both ends can occur.
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    return low + (top - low) * (float(next() >> 8) / kSteps);
}

namespace Random {

Rng& shared() {
    static Rng generator;
    return generator;
}

void seed(std::uint64_t seed) { shared() = Rng(seed); }

Vec3 insideUnitSphere() {
    // Retries points from the cube's corners, which keeps the density even; about 52% pass.
    while (true) {
        const Vec3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (squaredLength(point) <= 1) return point;
    }
}

} // namespace Random
} // namespace vantor
