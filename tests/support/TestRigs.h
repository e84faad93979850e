#pragma once

#include "platform/vehicle/rig/RigLayout.h"

namespace vantor {

enum class RigShape { CityBus, Coach, Minibus, Pusher, Puller, BiArticulated, SemiTrailer };

const char* nameOf(RigShape shape);
/// Bare sections with their boxes, bodies and joints, standing at the origin and facing +z. No wheels yet.
RigLayout makeTestRig(RigShape shape);

} // namespace vantor
