#pragma once

// The shapes that a bus is put together from. Each has texture coordinates 0..1 and still wants painting.

#include "content/buses/model/Shape.h"

namespace vantor::coachwork::solids {

/// A flat piece in the plane z = 0 that shows to -z, as a picture does to someone looking forward.
Shape plate(const Outline& outline);
Shape plate(float width, float height);

/// A smooth skin over rows of equally many points. It shows the side that is turned away from `inside`.
Shape loft(const std::vector<std::vector<Vec3>>& rows, Vec3 inside);

Shape block(Vec3 oneCorner, Vec3 otherCorner);
/// A box round the origin whose bevelled edges are shaded as if they were round.
Shape cushion(Vec3 size, float bevel);
Shape tube(const std::vector<Vec3>& path, float radius, int sides = 6);
/// A profile of (radius, z) turned about z.
Shape lathe(const std::vector<Vec2>& profile, int sides);
/// The path with each corner replaced by a bend.
std::vector<Vec3> bent(const std::vector<Vec3>& path, float radius);

} // namespace vantor::coachwork::solids
