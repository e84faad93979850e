#pragma once

#include "content/maps/network/Path.h"
#include "platform/scene/Object.h"

namespace vantor {

Object& addObjectAt(Object& parent, std::string name, const Spot& spot);
/// A trigger box standing on the road, which rays pass through. `size` is across and along.
Object& addRoadZone(Object& parent, std::string name, const Spot& middle, Vec2 size);
/// What stops the drivers of one lane. They halt a car's length short of it.
Object& addBlocker(Object& parent, const Spot& spot);
/// A new child, switched off.
Object& addIdleGroup(Object& parent, std::string name);

} // namespace vantor
