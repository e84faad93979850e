/*
 * Works out each pose from the arguments alone, without stored state, so the same time or stride
 * and variant give the same pose again. Standing, sitting, walking and pedalling build a whole
 * pose, in which setArm and setLeg overwrite the turns of a limb. The functions talk and
 * reachForward change a pose that is already built, so they have to come after it.
 */
#include "content/people/Poses.h"

#include "platform/math/Random.h"

namespace vantor::skeleton {
namespace {

/// The hip joint of someone on a seat 0.45 m high.
constexpr float kSeatedHipY = 0.53f;
constexpr float kSaddleHipY = 0.97f;

/// As for the right arm; the left one is mirrored. `inwards` turns the bent forearm across the body.
void setArm(Pose& pose, int side, float forwards, float elbow, float inwards = 0, float outwards = 5) {
    pose.turns[UpperArm + side] = {-forwards, -inwards * sideSign(side), outwards * sideSign(side)};
    pose.turns[Forearm + side] = {-elbow, 0, 0};
}

void setLeg(Pose& pose, int side, float forwards, float knee, float outwards = 0) {
    pose.turns[Thigh + side] = {-forwards, 0, outwards * sideSign(side)};
    pose.turns[Shin + side] = {knee, 0, 0};
    // Takes back 70 % of the leg's tilt to keep the sole nearly level: sitting with 84 and 90
    // tilts the shin by 6 degrees and the foot by -4.2, which leaves 1.8.
    pose.turns[Foot + side] = {(forwards - knee) * 0.7f, 6 * sideSign(side), 0};
}

void lookAround(Pose& pose, float time) {
    pose.turns[Head].y = (perlinNoise(time * 0.25f, 0.5f) - 0.5f) * 110;
    // Added, not set, so a bend given to the chest before this call stays.
    pose.turns[Chest].x += std::sin(time * 1.5f) * 0.8f;
}

} // namespace

Pose standing(float time, int variant) {
    Pose pose;
    const float sway = std::sin(time * 0.5f);
    pose.offset.x = sway * 0.015f;
    lookAround(pose, time);
    for (int side : {0, 1}) {
        // Both legs tilt against the sway by up to a degree, about 0.016 m at the feet, which
        // makes up for the pelvis's 0.015 and keeps the feet still.
        setLeg(pose, side, 1, 2, 2.5f - sway * sideSign(side));
        switch (unsigned(variant) % 5) {
        case 1: setArm(pose, side, 22, 88 + 8 * float(side), 68); break;                 // Folded.
        case 2: setArm(pose, side, -22, 38, 62); break;                                  // Behind the back.
        case 3: setArm(pose, side, side ? 12 : 0, side ? 98 : 10, side ? 28 : 0); break; // On the phone.
        case 4: setArm(pose, side, -12, 38, 12, 9); break;                               // In the pockets.
        default: setArm(pose, side, 0, 10);
        }
    }
    if (variant % 5 == 3) pose.turns[Head] = {20, 6, 0};
    return pose;
}

Pose sitting(float time, int variant, float scale) {
    // Seeded by the variant, so each frame draws the same habits.
    Rng habit(variant);
    Pose pose;
    // The offset is not scaled later, so the hip's own height has to be scaled here: at 0.9 the
    // offset is 0.53 - 0.828 = -0.298.
    pose.offset.y = kSeatedHipY - kHipY * scale;
    pose.turns[Chest].x = habit.range(-4.0f, 9.0f);
    lookAround(pose, time);
    for (int side : {0, 1}) {
        const float knee = habit.range(76.0f, 96.0f);
        setLeg(pose, side, 84, knee, 0);
        pose.turns[Thigh + side].y = habit.range(0.0f, 9.0f) * sideSign(side);
        const float elbow = habit.range(42.0f, 62.0f);
        setArm(pose, side, 14, elbow, habit.range(14.0f, 36.0f));
    }
    return pose;
}

Pose walking(float stride, int variant) {
    constexpr float kStep[] = {22, 19, 25, 21};
    constexpr float kArmSwing[] = {18, 9, 27, 14};
    constexpr float kStoop[] = {2, 6, 3, -1};
    const unsigned style = unsigned(variant) % 4;
    const float angle = 2 * kPi * stride;
    Pose pose;
    pose.offset.y = -0.028f * std::sin(angle) * std::sin(angle);
    pose.turns[Pelvis].y = 4 * std::sin(angle);
    pose.turns[Chest] = {kStoop[style], -8 * std::sin(angle), 0};
    for (int side : {0, 1}) {
        const float own = angle + kPi * float(side);
        // The knee bends while the leg swings forwards.
        const float lift = std::max(std::cos(own + 0.45f), 0.0f);
        // For half of the cycle lift is 0 and the knee stays at 6 degrees; at its peak of 1 the
        // knee bends by 58.
        setLeg(pose, side, kStep[style] * std::sin(own) + 4 + 10 * lift, 6 + 52 * lift * lift);
        setArm(pose, side, -kArmSwing[style] * std::sin(own), 18 - 9 * std::sin(own));
    }
    return pose;
}

Pose pedalling(float stride, float scale) {
    Pose pose;
    pose.offset = {0, kSaddleHipY - kHipY * scale, -0.22f};
    pose.turns[Pelvis].x = 14;
    pose.turns[Chest].x = 20;
    // Undoes most of the 34 degrees that pelvis and chest bow together, so the rider looks ahead.
    pose.turns[Head].x = -24;
    for (int side : {0, 1}) {
        const float crank = 2 * kPi * stride + kPi * float(side);
        setLeg(pose, side, 66 + 19 * std::sin(crank), 76 + 32 * std::sin(crank + 0.6f), 3);
        setArm(pose, side, 68, 14);
    }
    return pose;
}

void talk(Pose& pose, float time, int variant) {
    // Below 0.4 the pose stays as it was, and above 0.6 the gestures are full. The variant shifts
    // the noise, so people with different variants don't gesture in step.
    const float liveliness = smoothRamp(0.4f, 0.6f, perlinNoise(time * 0.3f, float(variant) + 0.5f));
    Pose speaking = pose;
    speaking.turns[Head] = {4 * std::sin(time * 4), 8 * std::sin(time), 0};
    setArm(speaking, variant % 2 != 0, 18 + 8 * std::sin(time * 2.3f), 78 + 20 * std::sin(time * 3.7f), -8);
    pose = blend(pose, speaking, liveliness);
}

void reachForward(Pose& pose) {
    pose.turns[Head].y *= 0.3f;
    for (int side : {0, 1}) setArm(pose, side, 38, 52, 6);
}

} // namespace vantor::skeleton
