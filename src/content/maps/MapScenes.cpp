/*
 * Turns the name of a scene into the code that builds it. findMapScene compares the name with the
 * variants of all maps, and findPart reads what is left as the map itself, a tile, its details or
 * the stop posters. Loading then has two stages: the preparer works out plan and routes, and the
 * builder it returns creates the objects. An empty preparer means that the name was not
 * recognised, and the search goes on.
 */
#include "content/maps/MapScenes.h"

#include "content/maps/network/Routes.h"
#include "content/maps/scenery/Fixtures.h"
#include "content/maps/scenery/SceneryKeeper.h"
#include "content/maps/scenes/DrivingScene.h"
#include "content/maps/scenes/TestScenes.h"
#include "content/maps/scenes/TileScene.h"
#include "content/maps/scenes/Weather.h"
#include "controls/gps/LineRendererGPS.h"
#include "controls/gps/rootEntrypoints.h"
#include "controls/gps/rootGPS.h"
#include "controls/gps/rootListaDeLinhas.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/MapAnchor.h"
#include "world/tiles/MapLoaders.h"

namespace vantor {
namespace {

struct Route {
    std::string name;
    Path path;
};

std::vector<Route> findRoutes(const MapPlan& plan) {
    std::vector<Route> routes;
    for (const LineDescription& line : plan.description.lines) {
        // A line without a destination gets no route, though it still has a starting place in the
        // lists below.
        if (!line.to.empty()) routes.push_back({line.name, routeOf(plan.network, line)});
    }
    return routes;
}

Object& addRoutes(const std::vector<Route>& routes) {
    Object& root = Object::create("Routes");
    auto& gps = root.add<rootGPS>();
    for (const Route& route : routes) {
        Object& line = root.addChild(route.name);
        // The points become nameless children before the renderer is added, so they are there
        // whenever it looks for them.
        for (const Vec3& point : route.path.points()) line.addChild({}, point);
        line.add<LineRendererGPS>();
        gps.tdsAsLinhas.emplace_back(line);
    }
    return root;
}

Spot startOf(const MapPlan& plan, const LineDescription& line) {
    return plan.network.startOf(plan.network.stationNamed(line.from));
}

SceneBuilder prepareTiledMap(const MapPlanPtr& plan) {
    // The routes are computed as the builder is made, not when it runs. The shared pointer keeps
    // this plan alive even if mapPlanOf has since moved on to another map.
    return [plan, routes = findRoutes(*plan)] {
        addDrivingScene();
        Object::create("GerenciaTiles").add<GerenciaTiles>();
        auto& list = Object::create("LISTADELINHAS").add<rootListaDeLinhas>();
        // The two lists run in parallel: an index means the same line in both, so they must be
        // filled together. Lines without a route are included, so these indices need not match
        // those of the routes.
        for (const LineDescription& line : plan->description.lines) {
            list.tdsAsLinhas.push_back(line.name);
            list.tdsOsTilesDasLinhas.push_back(TileCoord::holding(startOf(*plan, line).position).name());
        }
        addRoutes(routes).add<MapAnchor>();
    };
}

SceneBuilder prepareSmallMap(const MapPlanPtr& plan, const MapVariant& variant) {
    return [plan, routes = findRoutes(*plan), addContents = prepareTileContents(plan, variant, {})] {
        addDrivingScene();
        auto& starts = Object::create("Entrypoints").add<rootEntrypoints>();
        const std::vector<LineDescription>& lines = plan->description.lines;
        // The map needs at least one line, as at(0) throws otherwise. The first line's start
        // serves twice: as the default, which is kept out of entrypointsFilhos, and under its own
        // name.
        addStartPoint(starts.object(), "DEFAULT", startOf(*plan, lines.at(0)));
        for (const LineDescription& line : lines)
            starts.entrypointsFilhos.emplace_back(addStartPoint(starts.object(), line.name, startOf(*plan, line)));
        addRoutes(routes);
        Object::create("DetailLoader").add<load_det1>();
        addContents(Object::create("Map"));
    };
}

/// `suffix` is what follows the map's name in the scene's.
ScenePreparer findPart(const MapDescription& map, const MapVariant& variant, const std::string& suffix) {
    // The preparers refer to the map and variant without copying them, so the entries of
    // mapDescriptions() must stay in place until they have run.
    if (suffix.empty())
        return [&] { return map.tiled ? prepareTiledMap(mapPlanOf(map)) : prepareSmallMap(mapPlanOf(map), variant); };
    if (suffix == "_ads_low") return [] { return addStopPosters; };
    if (!map.tiled) {
        if (suffix != "_det1") return {};
        return [&] { return prepareDetailScene(mapPlanOf(map), variant, {}); };
    }
    // Rejects other names before the plan is asked for, which may mean building a whole road
    // network.
    if (!suffix.starts_with('_')) return {};
    const MapPlanPtr plan = mapPlanOf(map);
    // Names are compared, not parsed, so a tile that the network lacks is never found. For a tile
    // named 3_4, say, "_3_4" is the tile and "_3_4_det1" its details.
    for (const TileCoord tile : plan->network.tiles) {
        const bool details = suffix == "_" + tile.name() + "_det1";
        if (!details && suffix != "_" + tile.name()) continue;
        // Decided here, on the main thread, as the load is asked for.
        const SceneryParts parts = SceneryKeeper::wouldSleep(tile) ? SceneryParts::Solids : SceneryParts::All;
        if (details) return [plan, &variant, tile, parts] { return prepareDetailScene(plan, variant, tile, parts); };
        return [plan, &variant, tile, parts] { return prepareTileScene(plan, variant, tile, parts); };
    }
    return {};
}

ScenePreparer findMapScene(const std::string& name) {
    for (const MapDescription& map : mapDescriptions()) {
        for (const MapVariant& variant : map.variants) {
            // One variant's name may begin another's, so a failed suffix does not end the search.
            // With variants City and CityNight, the name CityNight first leaves "Night", which is
            // no part of City, and later matches its own variant with nothing left over.
            if (!name.starts_with(variant.name)) continue;
            if (ScenePreparer found = findPart(map, variant, name.substr(variant.name.size()))) return found;
        }
    }
    return {};
}

} // namespace

void registerMaps() {
    Scenes::addProvider(findMapScene);
    Scenes::addProvider([](const std::string& name) -> ScenePreparer {
        if (name != "pool_umbrellas_low") return {};
        return [] { return addUmbrellaPool; };
    });
    registerWeather();
    registerTestScenes();
    Fixtures::registerTemplates();
}

} // namespace vantor
