/*
 * Stores keys sorted by time and blends between neighbours with a cubic Hermite polynomial. Every
 * key enters through addKey(), which keeps times finite and distinct; the slope and span divisions
 * rely on that.
 */
#include "platform/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

float slopeBetween(const Curve::Key& a, const Curve::Key& b) { return (b.value - a.value) / (b.time - a.time); }

} // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    // A refused key is dropped silently, so of two keys with one time the first stays.
    for (const Key& key : keys) addKey(key);
}

Curve Curve::linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    auto& sorted = curve.keys_;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        sorted[i - 1].outSlope = sorted[i].inSlope = slopeBetween(sorted[i - 1], sorted[i]);
    return curve;
}

bool Curve::addKey(Key key) {
    if (!std::isfinite(key.time) || !std::isfinite(key.value)) return false;
    const auto place = std::ranges::lower_bound(keys_, key.time, {}, &Key::time);
    if (place != keys_.end() && place->time == key.time) return false;
    keys_.insert(place, key);
    return true;
}

void Curve::smoothSlopes() {
    if (keys_.size() < 2) return;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // An end key stands in for its missing neighbour and so gets a one-sided slope. Keys (0,
        // 0), (1, 2), (3, 3) give the middle one 3 / 3 = 1.
        const Key& before = keys_[i == 0 ? 0 : i - 1];
        const Key& after = keys_[std::min(i + 1, keys_.size() - 1)];
        keys_[i].inSlope = keys_[i].outSlope = slopeBetween(before, after);
    }
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written negated so that a NaN time also ends here, not in the search below.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const Key& a = *(after - 1);
    const Key& b = *after;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float rest = 1 - t;
    // The slopes are per unit of time, so the span scales them to t. With keys (0, 0) and (2, 4)
    // and slopes of 2, time 0.5 gives 0.625 + 0.375 = 1, on the straight line.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * rest * (a.outSlope * rest - b.inSlope * t);
}

} // namespace vantor
