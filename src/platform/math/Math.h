#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

/// Left-handed space: +x right, +y up, +z forward. Metres and degrees.
/// GLM's dot, cross, length and distance apply as they are. Prefer the functions below to its others.
namespace vantor {

using Vec2 = glm::vec2; ///< Zero by default.
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat; ///< Identity by default. The four-number constructor takes w first.
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Unlike std::clamp, accepts low > high, and turns NaN into `low`.
inline float clamp(float value, float low, float high) { return value > high ? high : (value >= low ? value : low); }
inline float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline float inverseLerp(float a, float b, float value) { return a == b ? 0.0f : clamp01((value - a) / (b - a)); }
inline float sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
/// 0 at `from`, 1 at `to`, easing in and out between them.
inline float smoothRamp(float from, float to, float value) {
    const float t = inverseLerp(from, to, value);
    return t * t * (3.0f - 2.0f * t);
}
inline float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

int truncateToInt(float value); ///< Saturates; NaN gives 0.
int roundToInt(float value);    ///< Halves go to even.
int floorToInt(float value);
float repeat(float value, float period); ///< Wraps into 0..period.
float pingPong(float value, float period);
float deltaAngle(float from, float to); ///< The shortest turn, -180..180.
float lerpAngle(float from, float to, float t);
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped approach; `velocity` carries its state between calls.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float dt);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float dt);

Vec2 normalized(Vec2 v); ///< A zero vector stays zero.
Vec3 normalized(Vec3 v);
Quat normalized(Quat q); ///< A zero or non-finite quaternion gives the identity.
inline float squaredLength(Vec3 v) { return dot(v, v); }
float angleBetween(Vec3 a, Vec3 b);
float angleBetween(Quat a, Quat b);
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 projectOnPlane(Vec3 v, Vec3 normal);

/// Applies z, then x, then y, about the parent's axes. Positive y turns right, positive x looks down.
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation); ///< Each angle in 0..360.
Quat angleAxis(float degrees, Vec3 axis);
Quat lookRotation(Vec3 forward, Vec3 up = kUp); ///< The identity for a zero `forward`.
Quat fromToRotation(Vec3 from, Vec3 to);
Quat lerp(Quat a, Quat b, float t);
Quat slerp(Quat a, Quat b, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 composeMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
inline Vec3 transformPoint(const Mat4& m, Vec3 p) { return Vec3(m * Vec4(p, 1)); }
inline Vec3 transformVector(const Mat4& m, Vec3 v) { return Vec3(m * Vec4(v, 0)); }

/// Smooth noise in about 0..1; 0.5 at whole coordinates.
float perlinNoise(float x, float y);

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Bounds {
    Vec3 min;
    Vec3 max;
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool contains(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.min)) && glm::all(glm::lessThanEqual(other.max, max));
    }
    Bounds transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min;
    Vec2 max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
};

} // namespace vantor
