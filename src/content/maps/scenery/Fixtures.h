#pragma once

#include "content/maps/scenery/Atlas.h"
#include "platform/math/Random.h"
#include "platform/render/Mesh.h"
#include "world/props/BeachUmbrellas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

class Object;

/// The pieces of scenery that move, sound or change, and so need objects and components of their own. Main thread.
/// Each faces its object's +z.
namespace Fixtures {

inline constexpr const char* kTreeTemplate = "scenery/tree";
/// Of what a beach holds: umbrellas, kiosks, boats.
inline constexpr std::uint32_t kHolidayColors[] = {0xe8483c, 0xf7c52e, 0x2f8fd8, 0x38b868, 0xf58a2e, 0xffffff};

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
/// A beach umbrella over a lounger, its foot at the origin, in colours that `rng` picks.
MeshPtr beachUmbrella(Rng& rng);
/// An umbrella's pole, from its foot down in the sand up into its canopy, and the cone of its canopy, at the height
/// of a windscreen: both stop a bus.
namespace Umbrella {
inline constexpr float kFoot = -0.4f;
inline constexpr float kTop = 2.1f;
inline constexpr float kRadius = 0.03f;
inline constexpr Vec3 kCanopyRim{0, 1.95f, 0};
inline constexpr Vec3 kCanopyTip{0.1f, 2.45f, 0};
inline constexpr float kCanopyRadius = 1.35f;
inline constexpr float kTipRadius = 0.02f;
} // namespace Umbrella
/// Where a tile's beach umbrellas stand, relative to the object.
void umbrellaSpots(Object& object, std::vector<BeachUmbrellaSpots::Place> places);
/// A child that draws a mesh of props, for a component to turn.
Object& rotor(Object& object, const MeshPtr& mesh);

} // namespace Fixtures

} // namespace vantor
