#pragma once

#include "content/maps/scenery/Site.h"

namespace vantor {

/// Crossed upright pictures of a whole plant.
void addFlatPlant(MeshBuilder& mesh, Vec3 foot, Atlas::Plant picture, Vec2 size, float yaw, Color tint, int cards = 2);
/// A trunk with boughs under a crown of leafy cards. The trunk also goes to `solid`, in the same space as `mesh`.
void addLeafyTree(MeshBuilder& mesh, Rng& rng, Vec3 foot, float height, float spread, Atlas::Plant leaves, Color tint,
                  MeshBuilder* solid = nullptr);
/// With `far`, a plainer copy of the same palm goes there, for afar; its trunk, as high as a bus, to `solid`.
void addPalm(MeshBuilder& mesh, Rng& rng, Vec3 foot, float height, float lean, MeshBuilder* far = nullptr,
             MeshBuilder* solid = nullptr);
/// How thick a leafy tree's trunk is at its foot, and how high it forks.
float trunkRadius(float height);
float forkHeight(float height);

/// A tree in town, on level ground, with its shade.
void addShadeTree(Site site, float height);
void addPalmTree(Site site, float height, float lean);

/// Street trees, woods, crops and grass. It comes last, to fill what is still free.
void addPlanting(Scenery& scenery);

} // namespace vantor
