#pragma once

#include "platform/math/Math.h"

#include <array>
#include <vector>

namespace vantor::skeleton {

/// The limbs come in pairs, the left one first.
enum Bone {
    Pelvis,
    Chest,
    Head,
    UpperArm,
    Forearm = UpperArm + 2,
    Thigh = Forearm + 2,
    Shin = Thigh + 2,
    Foot = Shin + 2,
    kBones = Foot + 2
};

/// Every measure is for a person of this height, standing at the origin and facing +z.
inline constexpr float kHeight = 1.75f;
inline constexpr float kHipY = 0.92f, kWaistY = 1.06f, kShoulderY = 1.41f, kNeckY = 1.51f;
inline constexpr float kElbowY = 1.13f, kKneeY = 0.5f, kAnkleY = 0.09f;
inline constexpr float kShoulderX = 0.195f, kHipX = 0.088f;

/// -1 for the left of a pair, +1 for the right.
inline float sideSign(int side) { return side == 0 ? -1.0f : 1.0f; }

struct Pose {
    /// Euler degrees. Positive x swings a limb backwards and bows the trunk.
    std::array<Vec3, kBones> turns{};
    Vec3 offset; ///< Of the pelvis, in metres.
};

Pose blend(const Pose& from, const Pose& to, float share);
/// The matrices for a skinned mesh built at `scale` times the measures above.
void poseBones(const Pose& pose, float scale, std::vector<Mat4>& bones);

} // namespace vantor::skeleton
