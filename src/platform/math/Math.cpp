/*
 * Implements the vector, angle, rotation and noise helpers. Most rotation functions pass their
 * inputs or result through normalized(), which turns degenerate values into zero or the identity,
 * so that they need few checks of their own. Angles are in degrees at the interface and in radians
 * only inside.
 */
#include "platform/math/Math.h"

#include <limits>

namespace vantor {
namespace {

constexpr float kTinyLength = 1e-12f;

// A NaN length fails the first comparison and an infinite one the second, so both give zero.
template <class Vector> Vector unitOrZero(Vector v) {
    const float size = length(v);
    return size > kTinyLength && std::isfinite(size) ? v / size : Vector(0);
}

// Solves the damped spring exactly for the step, so with a fixed target two half steps equal one
// whole step. With a smoothTime of 0.2, omega is 10; from 1 to 0 at rest, a dt of 0.1 gives (1 +
// 1) * 0.368 = 0.736.
template <class Value> Value dampTowards(Value from, Value to, Value& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * dt);
    const Value gap = from - to;
    const Value drift = (velocity + gap * omega) * dt;
    // The gap and drift above must be taken from the old velocity, before this overwrites it.
    velocity = (velocity - drift * omega) * decay;
    return to + (gap + drift) * decay;
}

// Expects a unit vector. Near the vertical, kUp would be almost parallel to it, so a forward axis
// takes over; its sign makes both straight up and straight down give +x.
Vec3 anyPerpendicular(Vec3 v) { return normalized(cross(std::abs(v.y) < 0.9f ? kUp : -kForward * sign(v.y), v)); }

float noiseGradient(int cellX, int cellY, Vec2 offset) {
    std::uint32_t hash = std::uint32_t(cellX) * 0x9e3779b1u ^ std::uint32_t(cellY) * 0x85ebca6bu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 13) * 0x297a2d39u;
    constexpr float kDiagonal = 0.70710678f;
    static constexpr float kCosines[] = {1, kDiagonal, 0, -kDiagonal, -1, -kDiagonal, 0, kDiagonal};
    // The top three bits choose one of eight directions, 45 degrees apart. Six steps on is a
    // quarter turn back, which turns the cosine table into sines.
    const std::uint32_t turn = hash >> 29;
    return kCosines[turn] * offset.x + kCosines[(turn + 6) % 8] * offset.y;
}

} // namespace

int truncateToInt(float value) {
    // 2^31, because a float cannot hold the largest int exactly. Converting anything outside the
    // int range would be undefined.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    return value <= -kLimit ? std::numeric_limits<int>::min() : int(value);
}

int roundToInt(float value) { return truncateToInt(std::nearbyint(value)); }

int floorToInt(float value) { return truncateToInt(std::floor(value)); }

// -30 with a period of 360 gives 330. Rounding can give the period itself, for a tiny negative
// value; a zero period makes a NaN, which clamp() turns into 0.
float repeat(float value, float period) { return clamp(value - std::floor(value / period) * period, 0, period); }

float pingPong(float value, float period) { return period - std::abs(repeat(value, period * 2) - period); }

float deltaAngle(float from, float to) {
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20. A
    // half turn gives +180.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) { return from + deltaAngle(from, to) * clamp01(t); }

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + sign(to - from) * maxStep;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    // The zero check prevents a division by zero when maxStep is negative.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float dt) {
    return dampTowards(from, to, velocity, smoothTime, dt);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt) {
    return dampTowards(from, to, velocity, smoothTime, dt);
}

Vec2 normalized(Vec2 v) { return unitOrZero(v); }

Vec3 normalized(Vec3 v) { return unitOrZero(v); }

Quat normalized(Quat q) {
    const float size = length(q);
    return size > kTinyLength && std::isfinite(size) ? q / size : Quat();
}

// Needs no unit vectors, as both arguments scale alike, and stays accurate near 0 and 180, where
// an arccosine does not.
float angleBetween(Vec3 a, Vec3 b) { return std::atan2(length(cross(a, b)), dot(a, b)) * kRadToDeg; }

float angleBetween(Quat a, Quat b) {
    const Quat turn = conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // so the result lies in 0..180.
    return 2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

// About kUp, +z to +x gives +90. Opposite vectors have no cross product, and sign(0) makes them
// +180.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis) { return angleBetween(from, to) * sign(dot(cross(from, to), axis)); }

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = normalized(normal);
    return v - unit * dot(v, unit);
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    // In doubles, so that the pole is told apart from a steep pitch.
    const glm::dmat3 m = mat3_cast(normalize(glm::dquat(rotation)));
    // The horizontal length of the forward axis, which is the cosine of the pitch.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll turn about the same line. All of the turn goes to
    // yaw, read from the right axis, and roll becomes 0.
    if (level < 1e-5) radians = {std::copysign(glm::half_pi<double>(), -m[2].y), std::atan2(-m[0].z, m[0].x), 0};

    Vec3 degrees = radians * (180 / glm::pi<double>());
    for (int axis = 0; axis < 3; ++axis) {
        constexpr float kRoundingNoise = 1e-4f;
        // Without this, a rounding error just below zero would come out as almost 360.
        if (std::abs(degrees[axis]) < kRoundingNoise) degrees[axis] = 0;
        if (degrees[axis] < 0) degrees[axis] += 360;
    }
    return degrees;
}

Quat angleAxis(float degrees, Vec3 axis) { return normalized(glm::angleAxis(degrees * kDegToRad, normalized(axis))); }

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 side = cross(normalized(up), z);
    // The side vanishes when up is zero or parallel to forward, so any perpendicular serves.
    const Vec3 x = length(side) > 1e-6f ? normalized(side) : anyPerpendicular(z);
    return normalized(quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = normalized(from);
    const Vec3 b = normalized(to);
    // For opposite vectors the quaternion below shrinks to nothing and names no axis, so one is
    // chosen.
    if (dot(a, b) < -0.999999f) return angleAxis(180, anyPerpendicular(a));
    // This is the half-angle quaternion before scaling: at 90 degrees w and the axis part are both
    // 1, which normalises to a half angle of 45.
    return normalized(Quat(1 + dot(a, b), cross(a, b)));
}

Quat lerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    // Flipping b when the dot product is negative keeps the blend on the shorter way round.
    return normalized(a * (1 - t) + b * (t * sign(dot(a, b))));
}

Quat slerp(Quat a, Quat b, float t) { return normalized(glm::slerp(a, b, clamp01(t))); }

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float gap = angleBetween(from, to);
    return gap <= maxDegrees ? to : slerp(from, to, maxDegrees / gap);
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = mat3_cast(rotation);
    // Scaling the columns applies scale first, then rotation, then position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float perlinNoise(float x, float y) {
    // Keeps the cell numbers, and the + 1 for the far corners, within an int.
    constexpr float kFarthest = 1e9f;
    const int cellX = floorToInt(clamp(x, -kFarthest, kFarthest));
    const int cellY = floorToInt(clamp(y, -kFarthest, kFarthest));
    const Vec2 at{x - std::floor(x), y - std::floor(y)};
    // This fade has zero first and second derivatives at 0 and 1, so cells join without a visible
    // crease.
    const Vec2 fade = at * at * at * (at * (at * 6.0f - 15.0f) + 10.0f);
    const auto corner = [&](int dx, int dy) { return noiseGradient(cellX + dx, cellY + dy, at - Vec2(dx, dy)); };
    return 0.5f +
           0.7f * lerp(lerp(corner(0, 0), corner(1, 0), fade.x), lerp(corner(0, 1), corner(1, 1), fade.x), fade.y);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 middle = transformPoint(matrix, center());
    const Vec3 half = size() * 0.5f;
    // Absolute columns add up the farthest reach along each axis, so the box encloses the turned
    // one without visiting eight corners. The matrix must be affine.
    const Vec3 reach = abs(Vec3(matrix[0])) * half.x + abs(Vec3(matrix[1])) * half.y + abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

} // namespace vantor
