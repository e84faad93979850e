/*
 * Evaluates cubic curves and keeps the nodes that a spline builds them from. Nothing is cached:
 * curves() makes its list from the nodes at each call, and parameterAtShare measures the curve
 * anew. Fewer than two nodes give no curves.
 */
#include "platform/spline/Spline.h"

#include <array>

namespace vantor {

Vec3 CubicCurve::pointAt(float t) const {
    const float u = 1 - t;
    return start * (u * u * u) + startHandle * (3 * u * u * t) + endHandle * (3 * u * t * t) + end * (t * t * t);
}

Vec3 CubicCurve::tangentAt(float t) const {
    const float u = 1 - t;
    // The derivative without its constant factor of 3, since only the direction is returned.
    const Vec3 tangent =
        (startHandle - start) * (u * u) + (endHandle - startHandle) * (2 * u * t) + (end - endHandle) * (t * t);
    // The derivative vanishes where a handle lies on its end point, for example at t = 0. The
    // chord from start to end then gives the direction.
    return normalized(tangent == Vec3() ? end - start : tangent);
}

float CubicCurve::parameterAtShare(float share) const {
    constexpr int kSteps = 32;
    std::array<float, kSteps + 1> travelled{};
    for (int i = 1; i <= kSteps; ++i) {
        travelled[i] = travelled[i - 1] + distance(pointAt(float(i - 1) / kSteps), pointAt(float(i) / kSteps));
    }
    const float wanted = share * travelled.back();
    // Starting at 1 keeps step - 1 inside the table. With lengths 0, 1, 3 and a wanted 2, it stops
    // at step 2, halfway along, and returns 1.5 / 32.
    int step = 1;
    while (step < kSteps && travelled[step] < wanted) ++step;
    return (step - 1 + inverseLerp(travelled[step - 1], travelled[step], wanted)) / kSteps;
}

void Spline::addNode(Node node) {
    nodes_.push_back(node);
    announceCount();
}

void Spline::removeNode(int index) {
    if (index < 0 || index >= int(nodes_.size())) return;
    nodes_.erase(nodes_.begin() + index);
    announceCount();
}

std::vector<CubicCurve> Spline::curves() const {
    std::vector<CubicCurve> curves;
    for (size_t i = 1; i < nodes_.size(); ++i) {
        const Node& from = nodes_[i - 1];
        const Node& to = nodes_[i];
        // The arriving handle is the node's own, mirrored about its position, so the chain passes
        // through without a kink: position 5 and handle 7 give 3.
        curves.push_back({from.position, from.handle, 2.0f * to.position - to.handle, to.position});
    }
    return curves;
}

void Spline::listen(Component& listener, std::function<void()> handler) {
    stopListening(listener);
    listeners_.emplace_back(listener, std::move(handler));
}

void Spline::stopListening(Component& listener) {
    // Entries whose listener is gone are swept out along the way.
    std::erase_if(listeners_, [&](const auto& entry) { return !entry.first || entry.first.get() == &listener; });
}

void Spline::announceCount() {
    // Goes through a copy, so that a handler may call listen or stopListening without upsetting
    // the loop.
    for (const auto& [listener, handler] : std::vector(listeners_)) {
        if (listener) handler();
    }
}

} // namespace vantor
