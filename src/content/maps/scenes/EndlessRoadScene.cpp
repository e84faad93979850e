/*
 * Prepares and registers a scene whose road is laid from copies of one straight piece, with
 * buildings on plots at both sides. The costly part runs once in the preparation: it plans the
 * road, then makes the building templates and the road piece. The builder it returns holds those
 * templates and only places objects: the driving scene, the lists that offer the piece and the
 * buildings, a first piece, a start point and a gate.
 */
#include "content/maps/MapPlan.h"
#include "content/maps/ground/Ground.h"
#include "content/maps/scenery/Buildings.h"
#include "content/maps/scenery/FinishedScenery.h"
#include "content/maps/scenery/Masonry.h"
#include "content/maps/scenery/Roads.h"
#include "content/maps/scenes/DrivingScene.h"
#include "content/maps/scenes/SimpleShapes.h"
#include "content/maps/scenes/TestScenes.h"
#include "content/maps/scenes/TileScene.h"
#include "controls/gps/rootEntrypoints.h"
#include "platform/scene/Scenes.h"
#include "world/endless/EndlessRoad.h"
#include "world/tiles/MapLoaders.h"

namespace vantor {
namespace {

constexpr float kPieceLength = 150;
constexpr int kPlotSize = 30;
constexpr int kPlotsDeep = 2;

const MapDescription kNoMap{.id = "endless"};

// The centre line runs from the origin to `kPieceLength` ahead, the same two places that
// `roadPiece` marks as start and end. They must agree, or the pieces would not join up.
MapPlan straightRoad() {
    Road road{.kind = RoadKind::Motorway,
              .centre = Path({{}, kForward * kPieceLength}).resampled(15),
              .stretches = {{0, Roadside::Lawn, Roadside::Lawn}},
              .main = true};
    return {kNoMap, {.roads = {road}}};
}

/// It faces -x, the road's side for the right-hand area; the left-hand one shows its back.
TemplatePtr buildingOf(const MapPlan& plan, Roadside roadside, int variant) {
    Scenery scenery(plan, true, {});
    // The variant is the seed, so a number stands for the same pick each time. Seeding has to come
    // before the pick, which draws from this generator.
    scenery.rng = Rng(variant);
    const BuildingKind& kind = pickBuilding(roadside, true, scenery.rng);
    Site site(scenery, {{-kind.depth / 2, 0, 0}, -kRight});
    kind.build(site, {Masonry::kBay * kind.mostBays, kind.depth});
    return makeTemplate("Building", [building = FinishedScenery(scenery)](Object& root) { building.place(root); });
}

void addBuildingArea(Object& piece, float x) {
    // The area begins half a plot into the piece, at 15, so five rows of 30 have their middles at
    // 15, 45, 75, 105 and 135.
    auto& area = piece.addChild("Buildings", {x, 0, kPlotSize / 2}).add<RandoSpawnCasasArea>();
    area.mapWidth = kPlotsDeep;
    // 150 / 30 gives 5 rows. The division drops any remainder, so a piece length that is no
    // multiple of the plot size would leave a bare strip.
    area.mapHeight = int(kPieceLength) / kPlotSize;
    area.buildingFootprint = kPlotSize;
}

TemplatePtr roadPiece(const MapPlan& plan) {
    Scenery scenery(plan, false, {});
    addRoadSurfaces(scenery);
    addRoadMarkings(scenery);
    addRoadFurniture(scenery);
    // The lawn lies 12 cm below the road's level, so the two surfaces don't flicker through each
    // other. It is centred on the piece and exactly as long, to meet the next one.
    Site(scenery, {}).pave(Layer::Ground, {0, -0.12f, kPieceLength / 2}, {900, kPieceLength}, kGrassColor);
    return makeTemplate("RoadPiece", [road = FinishedScenery(scenery)](Object& root) {
        road.place(root);
        auto& piece = root.add<RandoBaseCenario>();
        piece.pontoInicio = root.addChild("Start");
        piece.pontoFinal = root.addChild("End", kForward * kPieceLength);
        piece.distanciaMinimaPraSpawn = 500;
        // Farther than any piece is laid, or a new one would remove itself.
        piece.distanciaMaximaPraMatar = 700;
        addBuildingArea(root, kPlotSize);
        // Starts two plots out, at -60, where the other side starts at 30: columns counted towards
        // +x then stand at -60 and -30, mirroring 30 and 60.
        addBuildingArea(root, -kPlotSize * kPlotsDeep);
    });
}

SceneBuilder prepareEndlessRoad() {
    constexpr int kVariants = 6;
    const MapPlan plan = straightRoad();
    std::vector<TemplatePtr> tall;
    std::vector<TemplatePtr> low;
    for (int i = 1; i <= kVariants; ++i) {
        tall.push_back(buildingOf(plan, Roadside::Towers, i));
        low.push_back(buildingOf(plan, Roadside::Shops, i));
    }
    return [tall, low, piece = roadPiece(plan), lane = roadClass(RoadKind::Motorway).laneOffset(0)] {
        addDrivingScene();
        auto& lists = Object::create("Rando").add<RandoControladora>();
        lists.pecasPraSpawnAqui = {piece};
        lists.objPrediosAltosAqui = tall;
        lists.objPrediosNYCAqui = low;
        instantiate(piece);
        auto& starts = Object::create("Entrypoints").add<rootEntrypoints>();
        // The start is at 120 and the gate at 90, both in the same lane and within the first
        // piece, which ends at 150.
        starts.entrypointsFilhos.emplace_back(
            addStartPoint(starts.object(), "DEFAULT", {{lane, 0, kPieceLength * 0.8f}}));
        addGate(Object::create("WayBack"), {lane, 0, kPieceLength * 0.6f}, Color::hex(0xf7c52e))
            .add<recarregaCenaAtual>();
    };
}

} // namespace

void registerEndlessRoad() { Scenes::addPrepared(kEndlessRoadScene, prepareEndlessRoad); }

} // namespace vantor
