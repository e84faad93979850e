#pragma once

#include "content/people/Skeleton.h"

/// `time` is in seconds, `stride` in whole cycles, and `scale` the person's height over the skeleton's.
/// Any `variant` is legal: each number gives its own posture.
namespace vantor::skeleton {

Pose standing(float time, int variant);
Pose sitting(float time, int variant, float scale);
Pose walking(float stride, int variant);
/// On the bicycle of Bicycle.cpp.
Pose pedalling(float stride, float scale);
/// Adds the nods and hand movements of a conversation.
void talk(Pose& pose, float time, int variant);
void reachForward(Pose& pose);

} // namespace vantor::skeleton
