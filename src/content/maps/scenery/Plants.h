#pragma once

#include "content/maps/scenery/Site.h"

namespace vantor {

/// Crossed upright pictures of a whole plant.
void addFlatPlant(MeshBuilder& mesh, Vec3 foot, Atlas::Plant picture, Vec2 size, float yaw, Color tint, int cards = 2);
/// A trunk with boughs under a crown of leafy cards.
void addLeafyTree(MeshBuilder& mesh, Rng& rng, Vec3 foot, float height, float spread, Atlas::Plant leaves, Color tint);
/// With `far`, a plainer copy of the same palm goes there, for afar.
void addPalm(MeshBuilder& mesh, Rng& rng, Vec3 foot, float height, float lean, MeshBuilder* far = nullptr);

/// A tree in town, on level ground, with its shade.
void addShadeTree(Site site, float height);
void addPalmTree(Site site, float height, float lean);

/// Street trees, woods, crops and grass. It comes last, to fill what is still free.
void addPlanting(Scenery& scenery);

} // namespace vantor
