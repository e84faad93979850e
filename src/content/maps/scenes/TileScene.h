#pragma once

#include "content/maps/MapPlan.h"
#include "content/maps/scenery/FinishedScenery.h"
#include "platform/scene/Scenes.h"

namespace vantor {

/// Does the slow work for one tile, and gives the step that puts its scenery, traffic and people under a root.
std::function<void(Object& root)> prepareTileContents(const MapPlanPtr& plan, const MapVariant& variant, TileCoord tile,
                                                      SceneryParts parts = SceneryParts::All);

/// `parts` is `Solids` for a tile that loads far from the camera: its keeper makes the meshes as the camera nears.
SceneBuilder prepareTileScene(const MapPlanPtr& plan, const MapVariant& variant, TileCoord tile,
                              SceneryParts parts = SceneryParts::All);
/// Also, on a map without tiles, the one detail scene.
SceneBuilder prepareDetailScene(const MapPlanPtr& plan, const MapVariant& variant, TileCoord tile,
                                SceneryParts parts = SceneryParts::All);

/// A child on which the bus is set down, named after its line.
Object& addStartPoint(Object& parent, const std::string& name, const Spot& spot);

} // namespace vantor
