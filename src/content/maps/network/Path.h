#pragma once

#include "platform/math/Math.h"

#include <vector>

namespace vantor {

inline Vec2 planOf(Vec3 point) { return {point.x, point.z}; }
inline Vec3 atHeight(Vec2 point, float height) { return {point.x, height, point.y}; }
/// Positive when `b` points to the right of `a`, seen from above.
inline float sideOf(Vec3 a, Vec3 b) { return a.z * b.x - a.x * b.z; }
/// The level unit vector from one point towards another.
Vec3 headingBetween(Vec3 from, Vec3 to);
/// How far along the segment a-b, 0..1, the point nearest to `point` lies.
float nearestShare(Vec2 point, Vec2 a, Vec2 b);

/// A place on the ground and the level direction that it faces.
struct Spot {
    Vec3 position{};
    Vec3 forward{0, 0, 1};

    Vec3 right() const { return {forward.z, 0, -forward.x}; }
    /// The point at (right, up, ahead) from here.
    Vec3 at(float x, float y, float z) const { return position + right() * x + Vec3(0, y, 0) + forward * z; }
    Spot moved(float x, float y, float z) const { return {at(x, y, z), forward}; }
    Spot turnedRight() const { return {position, right()}; }
    Spot turnedLeft() const { return {position, -right()}; }
    Spot turnedBack() const { return {position, -forward}; }
    float yawDegrees() const;
};

/// A polyline with stations: distances from its start, measured on the plan.
class Path {
public:
    Path() = default;
    explicit Path(const std::vector<Vec3>& points);

    const std::vector<Vec3>& points() const { return points_; }
    float station(size_t point) const { return stations_[point]; }
    float length() const { return stations_.empty() ? 0 : stations_.back(); }

    /// The direction turns smoothly from point to point. Stations beyond the ends are clamped.
    Spot at(float station) const;
    Spot atPoint(size_t point) const { return {points_[point], headings_[point]}; }
    Spot start() const { return atPoint(0); }
    Spot end() const { return atPoint(points_.size() - 1); }
    /// The station nearest to a point of the plan.
    float project(Vec2 point) const;
    /// Degrees that the path turns to the right between two stations.
    float turnBetween(float from, float to) const;

    Path slice(float from, float to) const;
    Path reversed() const;
    /// The parallel path `right` metres to the right and `up` metres higher.
    Path offset(float right, float up = 0) const;
    /// Drops the points that lie within `tolerance` of the rest, leaving no gap longer than `longestStep`.
    Path simplified(float tolerance, float longestStep) const;
    /// Evenly spaced points, at most `step` apart.
    Path resampled(float step) const;

    /// The control polygon with its corners rounded by arcs of the given radii, or the largest that fit.
    static Path rounded(const std::vector<Vec3>& corners, const std::vector<float>& radii);
    /// A smooth curve that leaves one spot and arrives at another, each in its direction.
    static Path joining(const Spot& from, const Spot& to, int steps);

private:
    std::vector<Vec3> points_;
    std::vector<Vec3> headings_;
    std::vector<float> stations_;
};

} // namespace vantor
