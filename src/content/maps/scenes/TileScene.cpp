/*
 * Makes the contents of one map tile in two stages. The prepare functions do the slow work as soon
 * as they are called and hand back a closure that keeps the finished scenery and features, so
 * running it is mostly a matter of creating objects. For a tile, that closure makes the root, then
 * the edge triggers, the start points, the scenery, and last the traffic and people. The closures
 * hold their own copies of the plan pointer and of what they need from the variant.
 */
#include "content/maps/scenes/TileScene.h"

#include "content/maps/TileFeatures.h"
#include "content/maps/scenery/SceneryKeeper.h"
#include "content/people/People.h"
#include "content/traffic/TrafficContent.h"
#include "mods/EntryPointMarkers.h"
#include "world/tiles/QENTile.h"
#include "world/tiles/QENTile_Trigger.h"

#include <algorithm>

namespace vantor {
namespace {

/// Whatever lives on the roads and pavements is added here, from the tile's features.
void addRoadUsers(Object& root, const TileFeatures& features) {
    addTileTraffic(root, features);
    addTilePeople(root, features);
    // The minimap looks further afield over fast roads.
    for (const Lane& lane : features.lanes) {
        // Lanes of one road run side by side, so taking just the one at the kerb gives a single
        // row of zones, not a row for each lane.
        if (lane.road != RoadKind::Motorway || lane.turn != Turn::None || lane.fromKerb != 0) continue;
        constexpr float kStep = 100;
        // Zones sit in the middle of 100 m steps: a lane of 250 m gets them at 50 and 150, and one
        // of 50 m or less gets none. Each is 110 m long, so on a straight lane neighbours overlap
        // by 10 m and leave no gap.
        for (float station = kStep / 2; station < lane.path.length(); station += kStep) {
            const Spot spot = lane.path.at(station);
            Object& zone = root.addChild("WideMinimap", spot.at(0, 30, 0), {0, spot.yawDegrees(), 0});
            zone.setTag("ZoomGPS");
            addBoxTrigger(zone, {30, 1, kStep * 1.1f});
        }
    }
}

std::function<void(Object& root)> prepareScenery(decltype(&makeScenery) make, const MapPlanPtr& plan,
                                                 const MapVariant& variant, TileCoord tile, SceneryParts parts) {
    // The keeper calls this after the scene is built, when the variant may be gone, so `dense` is
    // copied out of it.
    const auto remake = [make, plan, dense = variant.dense, tile] {
        return make(*plan, dense, tile, SceneryParts::Looks);
    };
    // The scenery is made here in the capture, not when the returned function runs.
    return [remake, scenery = make(*plan, variant.dense, tile, parts)](Object& root) {
        scenery.place(root).add<SceneryKeeper>().remake = remake;
    };
}

QENTile& addTileRoot(TileCoord coord, bool details) {
    auto& tile = Object::create(coord.name() + (details ? "_det1" : "")).add<QENTile>();
    tile.coordX = coord.x;
    tile.coordY = coord.y;
    tile.ehCenaDeDetalhes = details;
    return tile;
}

void addEdgeTriggers(QENTile& tile, const RoadNetwork& network) {
    // Deep enough for a bus at speed to load the next tile before the player can see to its edge.
    constexpr float kDepth = 1000;
    constexpr float kHeight = 1200;
    for (const int side : {2, 4, 6, 8}) {
        const Vec3 step = QENTile_Trigger::directionOf(side);
        const TileCoord neighbour{tile.coordX + int(step.x), tile.coordY + int(step.z)};
        // At the rim of the map there is no neighbour to load, so that side gets no trigger.
        if (std::ranges::find(network.tiles, neighbour) == network.tiles.end()) continue;
        Object& edge = tile.object().addChild("Edge" + std::to_string(side));
        edge.setLayer(kIgnoreRaysLayer);
        // For a step of (1, 0, 0) the box is 1000 deep along x and spans the whole tile along z.
        // Its centre lies half a tile less 500 from the middle, so its outer face meets the tile's
        // edge.
        const Vec3 size = Vec3(kTileSize, kHeight, kTileSize) - glm::abs(step) * (kTileSize - kDepth);
        addBoxTrigger(edge, size, step * (kTileSize - kDepth) / 2.0f);
        auto& trigger = edge.add<QENTile_Trigger>();
        trigger.scriptTile = tile;
        trigger.tipoTile = side;

        // A last call at the very edge, for a bus that entered the deep volume while the neighbour could not load.
        constexpr float kLastCallDepth = 300;
        Object& lastCall = edge.addChild("LastCall");
        // Takes 700 off the depth, which leaves 300, again flush with the edge.
        addBoxTrigger(lastCall, size - glm::abs(step) * (kDepth - kLastCallDepth),
                      step * (kTileSize - kLastCallDepth) / 2.0f);
        lastCall.add<carregaCenarioTrigger>().meuCarregador = trigger;
    }
}

void addStartPoints(Object& root, const MapPlan& plan, TileCoord tile) {
    for (const LineDescription& line : plan.description.lines) {
        const Spot start = plan.network.startOf(plan.network.stationNamed(line.from));
        // The network works in map coordinates, but children of the tile's root are placed from
        // the tile's centre. Lines that leave from the same station get a point each, told apart
        // by name.
        if (tile.holds(start.position)) addStartPoint(root, line.name, {start.position - tile.centre(), start.forward});
    }
}

} // namespace

Object& addStartPoint(Object& parent, const std::string& name, const Spot& spot) {
    constexpr float kDrop = 0.15f;
    Object& start = parent.addChild(name, spot.at(0, kDrop, 0), {0, spot.yawDegrees(), 0});
    start.add<QENBus_EntryPoint>();
    return start;
}

std::function<void(Object& root)> prepareTileContents(const MapPlanPtr& plan, const MapVariant& variant, TileCoord tile,
                                                      SceneryParts parts) {
    return [addScenery = prepareScenery(makeScenery, plan, variant, tile, parts),
            features = findTileFeatures(plan->network, variant.name, tile)](Object& root) {
        addScenery(root);
        addRoadUsers(root, features);
    };
}

SceneBuilder prepareTileScene(const MapPlanPtr& plan, const MapVariant& variant, TileCoord coord, SceneryParts parts) {
    return [plan, coord, addContents = prepareTileContents(plan, variant, coord, parts)] {
        QENTile& tile = addTileRoot(coord, false);
        addEdgeTriggers(tile, plan->network);
        addStartPoints(tile.object(), *plan, coord);
        addContents(tile.object());
    };
}

SceneBuilder prepareDetailScene(const MapPlanPtr& plan, const MapVariant& variant, TileCoord tile, SceneryParts parts) {
    return
        [tile, tiled = plan->description.tiled, addDetails = prepareScenery(makeDetails, plan, variant, tile, parts)] {
            // A map without tiles gets a plain root, with no coordinates.
            addDetails(tiled ? addTileRoot(tile, true).object() : Object::create("Details"));
        };
}

} // namespace vantor
