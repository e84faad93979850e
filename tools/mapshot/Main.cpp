/*
 * Takes still pictures of a map from the command line and prints what each costs to draw. The
 * arguments select a map variant, start a game on an otherwise empty scene, and leave one viewer
 * that every picture shares. Each view is snapped to a lane, the scenery tile around it is placed
 * unless it is already there, and the viewer is moved, captured and then timed.
 */
#include "app/Game.h"
#include "content/maps/MapPlan.h"
#include "content/maps/scenery/FinishedScenery.h"
#include "content/maps/scenes/DrivingScene.h"
#include "core/QENCONTROL.h"
#include "core/QenPrefs.h"
#include "platform/files/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace vantor {
namespace {

constexpr const char* kUsage =
    "mapshot MAP FOLDER [SETTING=VALUE]... X,Z,YAW[,HEIGHT,PITCH]...\n"
    "Takes pictures of a map from the lane nearest to each point that runs the way of YAW.\n";

// Tries lane 0 of each drivable road, at the centre line's nearest point, and keeps the closest in
// plan, so height plays no part. With no drivable road the far-off starting spot comes back.
Spot laneNear(const RoadNetwork& network, Vec2 point, Vec3 facing) {
    Spot best{Vec3(1e9f)};
    for (int road = 0; road < int(network.roads.size()); ++road) {
        if (!network.drivable({road})) continue;
        const Path& centre = network.roads[road].centre;
        Spot spot = centre.at(centre.project(point));
        // Turning comes before the lane offset, so the offset is applied to a spot that already
        // runs the way of facing.
        if (dot(spot.forward, facing) < 0) spot = spot.turnedBack();
        spot = spot.moved(network.roads[road].section().laneOffset(0), 0, 0);
        if (distance(planOf(spot.position), point) < distance(planOf(best.position), point)) best = spot;
    }
    return best;
}

Object& addViewer() {
    Object& viewer = Object::create("Viewer");
    buildWhole([&] {
        viewer.setTag(kMainCameraTag);
        viewer.add<Camera>();
        auto& control = viewer.add<QENCONTROL>();
        std::tie(control.lampadaSol, control.lampadaLua) = addSunAndMoon();
    });
    return viewer;
}

void shoot(Engine& engine, Object& viewer, const MapPlan& plan, const MapVariant& variant, const std::string& view,
           const std::string& file) {
    // X, Z, yaw, height and pitch. Numbers left out keep these values: "10,20,90" gives height 2.6
    // and pitch 3. A sixth number makes at() throw.
    std::vector<float> numbers{0, 0, 0, 2.6f, 3};
    const std::vector<std::string> given = split(view, ',');
    for (size_t i = 0; i < given.size(); ++i) numbers.at(i) = parseFloat(given[i]).value();
    const Spot spot = laneNear(plan.network, {numbers[0], numbers[1]}, fromEuler({0, numbers[2], 0}) * kForward);
    const TileCoord tile = TileCoord::holding(spot.position);
    // The tile's name marks what is standing, so successive views within one tile reuse its
    // scenery; a new tile first clears the old one.
    if (!findObject(tile.name())) {
        for (const Ref<Object>& old : findAllTagged("Shown")) old->destroyNow();
        Object& root = Object::create(tile.name());
        root.setTag("Shown");
        buildWhole([&] {
            makeScenery(plan, variant.dense, tile).place(root);
            makeDetails(plan, variant.dense, tile).place(root);
        });
    }
    // The lane gives only the position; yaw and pitch come from the request. Subtracting the
    // tile's centre puts the viewer in the tile's own coordinates.
    viewer.setPose(spot.at(0, numbers[3], 0) - tile.centre(), fromEuler({numbers[4], numbers[2], 0}));
    engine.advance(4);
    Graphics::captureToFile(file);
    // Runs before the clock starts, so this step stays out of the mean.
    engine.step(true);
    constexpr int kTimedFrames = 20;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 1; i <= kTimedFrames; ++i) {
        // Reading the last frame back waits for the device to finish them all.
        if (i == kTimedFrames) Graphics::capture([](const Picture&) {});
        engine.step(true);
    }
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - started;
    fmt::print("{} {}: {} draws, {} triangles, {:.1f} ms\n", file, view, Graphics::stats().draws,
               Graphics::stats().triangles, taken.count() / kTimedFrames);
}

int run(const std::vector<std::string>& arguments) {
    for (const MapDescription& map : mapDescriptions()) {
        const auto variant = std::ranges::find(map.variants, arguments.at(0), &MapVariant::name);
        if (variant == map.variants.end()) continue;
        Game game(Edition::Road, {.dataFolder = arguments.at(1), .display = DisplayMode::OnDemand});
        // Settings must come before the first view: any later argument is taken as a view, even
        // with "=" in it.
        const auto firstView = std::ranges::find_if(arguments.begin() + 2, arguments.end(),
                                                    [](const std::string& a) { return !contains(a, "="); });
        QenPrefs::SetInt("distanciaVisivel", 200);
        for (auto setting = arguments.begin() + 2; setting != firstView; ++setting)
            QenPrefs::SetString(split(*setting, '=')[0], split(*setting, '=')[1]);
        Scenes::add("Empty", [] {});
        Scenes::load("Empty");
        game.engine().step();
        Object& viewer = addViewer();
        // Pictures are numbered by view from 00.png, in the same folder that the game uses for its
        // data.
        for (auto view = firstView; view != arguments.end(); ++view) {
            shoot(game.engine(), viewer, *mapPlanOf(map), *variant, *view,
                  fmt::format("{}/{:02}.png", arguments[1], view - firstView));
        }
        return 0;
    }
    fmt::print(stderr, "There is no map \"{}\"\n", arguments[0]);
    return 1;
}

} // namespace

} // namespace vantor

// The count includes the program's name, so 4 means a map, a folder and at least one more
// argument. Exit code 2 is wrong usage, 1 an unknown map.
int main(int count, char** values) {
    if (count >= 4) return vantor::run({values + 1, values + count});
    fmt::print(stderr, vantor::kUsage);
    return 2;
}
