#pragma once

#include "bake/common/Painter.h"
#include "content/maps/scenery/Atlas.h"
#include "platform/math/Random.h"

#include <functional>

namespace vantor::bake {

/// Smooth noise, 0..1, that repeats over the unit square with `cells` features a side.
float tilingNoise(Vec2 at, int cells, int seed = 0);
/// Scatters small specks of lighter and darker over a rectangle.
void speckle(Painter& painter, Rng& rng, Vec2 corner, Vec2 size, int count, float radius, float strength);
/// Calls `paint` with the origin at a cell's top left, clipped to it.
void inCell(Painter& painter, const Atlas::Grid& grid, int cell, int cellsWide, const std::function<void()>& paint);
void fill(Painter& painter, Color color, Vec2 corner, Vec2 size, float cornerRadius = 0);

void bakeSurfaces();
void bakeEffects();
void bakeFacades();
void bakePlants();
void bakeProps();

} // namespace vantor::bake
