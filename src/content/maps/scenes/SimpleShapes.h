#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace vantor {

class Object;

/// A child that draws a plain box round its own origin, for exhibits and test scenes.
Object& addPlainBox(Object& parent, const char* name, Vec3 position, Vec3 size, Color color);
/// Two posts and a beam wide enough for a bus, with a trigger between them.
Object& addGate(Object& parent, Vec3 position, Color color);

} // namespace vantor
