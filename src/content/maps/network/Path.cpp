/*
 * Builds polylines and measures along them. The constructor derives stations and headings from the
 * points, and every other operation that yields a path makes new points and passes them through
 * it. As the constructor can only estimate the headings at the ends from the first and last leg,
 * slice, reversed, offset and joining write the known ones back afterwards. Reading a spot needs a
 * path with at least one point.
 */
#include "content/maps/network/Path.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

constexpr float kSamePoint = 0.02f;

/// A cubic with handles of this share of the legs is a quarter circle.
constexpr float kCircleHandle = 0.5523f;

Vec3 cubic(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

float turnAngle(Vec3 a, Vec3 b) { return std::atan2(sideOf(a, b), glm::dot(a, b)); }

// The nearest share is found on the plan, but the distance is measured in space, so simplified
// also keeps points that stand out only by their height.
float distanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
    return glm::distance(point, glm::mix(a, b, nearestShare(planOf(point), planOf(a), planOf(b))));
}

} // namespace

Vec3 headingBetween(Vec3 from, Vec3 to) {
    const Vec2 step = planOf(to - from);
    const float length = glm::length(step);
    // Points one above the other have no heading; +z stands in for it and avoids a division by
    // zero.
    return length > 0 ? atHeight(step / length, 0) : Vec3(0, 0, 1);
}

float nearestShare(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    return std::clamp(glm::dot(point - a, along) / std::max(glm::dot(along, along), 1e-9f), 0.0f, 1.0f);
}

float Spot::yawDegrees() const { return glm::degrees(std::atan2(forward.x, forward.z)); }

Path::Path(const std::vector<Vec3>& points) {
    for (const Vec3& point : points) {
        const float step = points_.empty() ? 0 : glm::distance(planOf(point), planOf(points_.back()));
        // Measured from the last point kept. Dropping near duplicates makes the stations strictly
        // increase, which the divisions below and in at() rely on.
        if (!points_.empty() && step < kSamePoint) continue;
        stations_.push_back(length() + step);
        points_.push_back(point);
    }
    // The shorter leg counts for more: where a long straight meets an arc, the tangent is close to both.
    for (size_t i = 0; i < points_.size(); ++i) {
        // Dividing by the leg's length gives the weights: between legs of 30 m and 1.5 m, the
        // short one counts 20 times as much.
        Vec3 sum(0);
        if (i > 0) sum += headingBetween(points_[i - 1], points_[i]) / (stations_[i] - stations_[i - 1]);
        if (i + 1 < points_.size())
            sum += headingBetween(points_[i], points_[i + 1]) / (stations_[i + 1] - stations_[i]);
        headings_.push_back(headingBetween(Vec3(0), sum));
    }
}

Spot Path::at(float station) const {
    if (station <= 0) return start();
    if (station >= length()) return end();
    const size_t next = std::ranges::upper_bound(stations_, station) - stations_.begin();
    const float share = (station - stations_[next - 1]) / (stations_[next] - stations_[next - 1]);
    return {glm::mix(points_[next - 1], points_[next], share),
            headingBetween(Vec3(0), glm::mix(headings_[next - 1], headings_[next], share))};
}

float Path::project(Vec2 point) const {
    float best = 0;
    float bestDistance = INFINITY;
    for (size_t i = 1; i < points_.size(); ++i) {
        const Vec2 a = planOf(points_[i - 1]);
        const Vec2 b = planOf(points_[i]);
        const float share = nearestShare(point, a, b);
        const float distance = glm::distance(point, glm::mix(a, b, share));
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        best = glm::mix(stations_[i - 1], stations_[i], share);
    }
    return best;
}

float Path::turnBetween(float from, float to) const {
    return glm::degrees(turnAngle(at(from).forward, at(to).forward));
}

Path Path::slice(float from, float to) const {
    constexpr float kShortestStep = 0.5f;
    std::vector<Vec3> part{at(from).position};
    for (size_t i = 0; i < points_.size(); ++i) {
        // Points within half a metre of a cut are left out, as a tiny leg there would sway the
        // headings next to it.
        if (stations_[i] > from + kShortestStep && stations_[i] < to - kShortestStep) part.push_back(points_[i]);
    }
    part.push_back(at(to).position);
    Path result(part);
    result.headings_.front() = at(from).forward;
    result.headings_.back() = at(to).forward;
    return result;
}

Path Path::reversed() const {
    Path result({points_.rbegin(), points_.rend()});
    result.headings_.front() = -headings_.back();
    result.headings_.back() = -headings_.front();
    return result;
}

// Stations are measured anew: the outside of a bend is longer than the original, so the same
// station can be a different place on the two paths.
Path Path::offset(float right, float up) const {
    std::vector<Vec3> moved;
    for (size_t i = 0; i < points_.size(); ++i) moved.push_back(atPoint(i).at(right, up, 0));
    Path result(moved);
    result.headings_.front() = headings_.front();
    result.headings_.back() = headings_.back();
    return result;
}

Path Path::simplified(float tolerance, float longestStep) const {
    const auto spans = [&](size_t from, size_t to) {
        if (stations_[to] - stations_[from] > longestStep) return false;
        for (size_t i = from + 1; i < to; ++i) {
            if (distanceToSegment(points_[i], points_[from], points_[to]) > tolerance) return false;
        }
        return true;
    };
    std::vector<Vec3> kept{points_.front()};
    size_t anchor = 0;
    // Stretches the span from the last kept point until it fails, then keeps the point before. On
    // a straight with points every 6 m and a limit of 16, the span from 0 to 18 fails and 12 is
    // kept.
    for (size_t i = 2; i < points_.size(); ++i) {
        if (spans(anchor, i)) continue;
        anchor = i - 1;
        kept.push_back(points_[anchor]);
    }
    kept.push_back(points_.back());
    return Path(kept);
}

Path Path::resampled(float step) const {
    const int steps = std::max(1, static_cast<int>(std::ceil(length() / step)));
    std::vector<Vec3> even;
    for (int i = 0; i <= steps; ++i) even.push_back(at(length() * i / steps).position);
    return Path(even);
}

Path Path::rounded(const std::vector<Vec3>& corners, const std::vector<float>& radii) {
    constexpr float kArcStep = 1.5f;
    // Two corners share the leg between them; an end leg has to keep a straight for its junction.
    constexpr float kInnerLegShare = 0.5f;
    constexpr float kEndLegShare = 0.6f;
    std::vector<Vec3> points{corners.front()};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 corner = corners[i];
        const float before = glm::distance(planOf(corners[i - 1]), planOf(corner));
        const float after = glm::distance(planOf(corners[i + 1]), planOf(corner));
        const Vec3 in = headingBetween(corners[i - 1], corner);
        const Vec3 out = headingBetween(corner, corners[i + 1]);
        // An arc of radius r leaves the legs r * tan(angle / 2) from the corner: 20 m for a right
        // angle with radius 20, but 15 m if an inner leg is just 30 long. Neighbouring corners
        // have to differ on the plan, since the reach is divided by the legs.
        const float reach = std::min({radii[i] * std::tan(std::abs(turnAngle(in, out)) / 2),
                                      before * (i == 1 ? kEndLegShare : kInnerLegShare),
                                      after * (i + 2 == corners.size() ? kEndLegShare : kInnerLegShare)});
        const Spot from{glm::mix(corner, corners[i - 1], reach / before), in};
        const Spot to{glm::mix(corner, corners[i + 1], reach / after), out};
        const Path arc = joining(from, to, 1 + static_cast<int>(2 * reach / kArcStep));
        points.insert(points.end(), arc.points().begin(), arc.points().end());
    }
    points.push_back(corners.back());
    return Path(points);
}

Path Path::joining(const Spot& from, const Spot& to, int steps) {
    const Vec3 chord = atHeight(planOf(to.position - from.position), 0);
    float leave = glm::length(chord) / 3;
    float arrive = leave;
    const float sine = sideOf(from.forward, to.forward);
    const float cosine = glm::dot(from.forward, to.forward);
    if (std::abs(sine) > 0.3f) {
        // The two directions meet in a corner: round it off.
        const float firstLeg = sideOf(chord, to.forward) / sine;
        // The two legs solve chord = from.forward * firstLeg + to.forward * secondLeg. For a right
        // turn to a point 10 m ahead and 10 m to the right, both are 10 and the handles about 5.5.
        // If either is not positive, the corner does not lie ahead of the start and behind the
        // end, and the handles stay at a third of the chord.
        const float secondLeg = sideOf(from.forward, chord) / sine;
        const float handle = glm::mix(kCircleHandle, 2.0f / 3, cosine);
        if (firstLeg > 0 && secondLeg > 0) {
            leave = firstLeg * handle;
            arrive = secondLeg * handle;
        }
    } else if (cosine < 0) {
        // Handles of two thirds of the chord make nearly a half circle when the way back runs
        // beside the way out.
        leave = arrive = glm::length(chord) * 2 / 3;
    }
    Vec3 firstHandle = from.at(0, 0, leave);
    Vec3 secondHandle = to.at(0, 0, -arrive);
    // Handle heights at one and two thirds of the climb make the height change evenly along the
    // curve's parameter.
    firstHandle.y = glm::mix(from.position.y, to.position.y, 1.0f / 3);
    secondHandle.y = glm::mix(from.position.y, to.position.y, 2.0f / 3);
    std::vector<Vec3> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(cubic(from.position, firstHandle, secondHandle, to.position, static_cast<float>(i) / steps));
    }
    Path result(points);
    result.headings_.front() = from.forward;
    result.headings_.back() = to.forward;
    return result;
}

} // namespace vantor
