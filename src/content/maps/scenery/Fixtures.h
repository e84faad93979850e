#pragma once

#include "content/maps/scenery/Atlas.h"
#include "platform/render/Mesh.h"

#include <string>

namespace vantor {

class Object;

/// The pieces of scenery that move, sound or change, and so need objects and components of their own. Main thread.
/// Each faces its object's +z.
namespace Fixtures {

inline constexpr const char* kTreeTemplate = "scenery/tree";

/// The templates that fixtures load by path.
void registerTemplates();

void poster(Object& object, const std::string& texture);
/// A poster that takes its turn from the map's list.
void stopPoster(Object& object);
/// A row of flat trees along x, which the setting "arvores3D" turns into modelled ones.
void gardenTrees(Object& object);
void loudspeakers(Object& object);
void clock(Object& object);
void idlingBus(Object& object);
void smoke(Object& object);
void brokenBus(Object& object);
void messageSign(Object& object, const std::string& text);
void ambience(Object& object, const std::string& clipName, float reach);
/// A child that draws a mesh of props, for a component to turn.
Object& rotor(Object& object, const MeshPtr& mesh);

} // namespace Fixtures

} // namespace vantor
