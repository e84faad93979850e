#pragma once

#include "platform/files/Json.h"
#include "platform/files/Picture.h"

namespace vantor::bake {

/// One entry of data/skies.json as a panorama: sky, clouds, and ranges of hills on the horizon.
Picture paintSky(const Json& description, int seed);

} // namespace vantor::bake
