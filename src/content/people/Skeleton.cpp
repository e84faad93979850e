/*
 * Blends poses and turns them into bone matrices, from the pelvis outwards along the limbs.
 */
#include "content/people/Skeleton.h"

namespace vantor::skeleton {

Pose blend(const Pose& from, const Pose& to, float share) {
    Pose mixed{.offset = lerp(from.offset, to.offset, share)};
    for (int bone = 0; bone < kBones; ++bone) mixed.turns[bone] = lerp(from.turns[bone], to.turns[bone], share);
    return mixed;
}

void poseBones(const Pose& pose, float scale, std::vector<Mat4>& bones) {
    bones.resize(kBones);
    const auto hinge = [&](int bone, const Mat4& parent, Vec3 joint) {
        const Quat turn = fromEuler(pose.turns[bone]);
        // Turns about the joint: a point at joint * scale stays where the parent puts it. The
        // matrix itself does not scale, since the mesh already has its size.
        bones[bone] = parent * composeMatrix((joint - turn * joint) * scale, turn);
    };
    // A parent has to come before its children, which read its finished matrix from `bones`.
    hinge(Pelvis, composeMatrix(pose.offset), {0, kHipY, 0});
    hinge(Chest, bones[Pelvis], {0, kWaistY, 0});
    hinge(Head, bones[Chest], {0, kNeckY, 0});
    for (int side : {0, 1}) {
        const float x = sideSign(side);
        hinge(UpperArm + side, bones[Chest], {x * kShoulderX, kShoulderY, 0});
        hinge(Forearm + side, bones[UpperArm + side], {x * kShoulderX, kElbowY, 0});
        hinge(Thigh + side, bones[Pelvis], {x * kHipX, kHipY, 0});
        hinge(Shin + side, bones[Thigh + side], {x * kHipX, kKneeY, 0});
        hinge(Foot + side, bones[Shin + side], {x * kHipX, kAnkleY, 0});
    }
}

} // namespace vantor::skeleton
