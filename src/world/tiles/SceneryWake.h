#pragma once

#include "platform/math/Math.h"

#include <optional>

namespace vantor::SceneryWake {

// Tiles let their scenery go while it is far from the camera, and have it made again on a worker as the camera
// nears. A camera that jumps (the bus moved to another line) would find it missing, or wait a long frame for it: so
// whoever moves the bus names the place first and waits until the scenery there has come back.

/// Where the camera is about to be, or none once it is there.
void expect(std::optional<Vec3> place);
const std::optional<Vec3>& expected();

/// Said in its frame step by scenery that the expected place will see and that is not in yet.
void notReady();
/// Whether, since the place was named, a frame has gone by in which no scenery said so. For a routine, which runs
/// after the frame steps.
bool ready();

} // namespace vantor::SceneryWake
