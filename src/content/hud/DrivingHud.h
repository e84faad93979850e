#pragma once

#include "platform/scene/Object.h"

namespace vantor {

class QenMobileControls;

/// Gives a driving scene its camera controller, control canvas, desktop overlay, displays, wait screen and minimap.
/// Call it while the scene is being built, once the main camera has its Camera. `sun` holds the directional light.
QenMobileControls& addDrivingHud(Object& mainCamera, Object& sun);

} // namespace vantor
