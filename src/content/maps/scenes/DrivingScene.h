#pragma once

#include "platform/scene/Ref.h"

#include <utility>

namespace vantor {

class Light;
class Object;

std::pair<Ref<Light>, Ref<Light>> addSunAndMoon();

/// What every map has: the main camera with the scene's controller, the sun, the HUD with the bus loader, and the
/// services that the tiles rely on. Call it first while a map scene is being built. Gives the camera's object.
Object& addDrivingScene();

/// A map's companion scene "_ads_low".
void addStopPosters();

/// The companion scene "pool_umbrellas_low", which every map loads: the umbrellas of the beaches near the camera.
void addUmbrellaPool();

} // namespace vantor
