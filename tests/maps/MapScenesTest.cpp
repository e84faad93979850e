/*
 * Runs the whole game on its maps and checks what a player would find there: the bus at its line's
 * start, wet glass in the rain, tiles that load and shed their meshes, and gates between scenes.
 * Most tests write preferences, load a map and let game time pass before they look at objects by
 * name or path. The fixture also demands that no fault was counted by the end of a test. The last
 * test stands apart and starts and ends a game of its own.
 */
#include "app/Game.h"
#include "bus/QENControlesBus.h"
#include "content/maps/description/MapDescription.h"
#include "content/maps/scenes/Exhibits.h"
#include "content/maps/scenes/TestScenes.h"
#include "controls/gps/StartPoints.h"
#include "controls/gps/rootListaDeLinhas.h"
#include "core/QenPrefs.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Find.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"
#include "world/tiles/GerenciaTiles.h"

#include <map>

namespace vantor {
namespace {

class MapScenes : public testing::Test {
protected:
    // Members go after this body has run, so the count is read while the game still exists; faults
    // in its own shutdown come too late for it.
    ~MapScenes() override { EXPECT_EQ(Faults::count(), 0); }

    // Every preference is written before the scene loads, so that whatever reads them on the way
    // finds the new values. The four seconds leave time for the bus to be set down.
    void start(const std::string& map, const std::string& line, const std::string& tile = "0x0") {
        QenPrefs::SetString("bus", "PAR1200");
        QenPrefs::SetString("mapa", map);
        QenPrefs::SetString("entrypoint", line);
        QenPrefs::SetString("tileQueTemOEntryPoint", tile);
        QenPrefs::SetInt("usarDetalhesExtras1", 1);
        Scenes::load(map);
        engine.advance(4);
    }
    // Looked up afresh at each call, since loading a scene may replace the bus. There must be one
    // in the scene.
    static Object& bus() { return findComponent<QENControlesBus>()->object(); }

    // The order matters: the game needs the folder's path, and the engine is the game's.
    TempFolder data;
    Game game{Edition::Road, {.dataFolder = data.path()}};
    Engine& engine = game.engine();
};

TEST_F(MapScenes, EveryMapSetsTheBusDownOnItsFirstLineAndHasItsPreviews) {
    for (const MapDescription& map : mapDescriptions()) {
        const std::string& name = map.variants.back().name;
        const LineDescription& line = map.lines.front();
        start(name, line.name);
        EXPECT_LT(distance(bus().position(), findStartPoint(line.name)->position()), 0.5f) << name;
        EXPECT_TRUE(Resources::load<Texture>("imgsMapas/" + name)) << name;
        EXPECT_TRUE(Resources::load<Texture>("imgsLinhas/" + name + "/" + map.lines.back().name)) << name;
    }
}

TEST_F(MapScenes, InTheRainTheLightBusStillShowsDropsOnItsGlass) {
    // The entry menu writes the weather that it shows when it is left.
    Scenes::load("LOAD1_cenaEscolhaOnibus");
    engine.advance(0.5f);
    QenPrefs::SetInt("tahChovendo", 1);
    QenPrefs::SetInt("otimizarF1", 1);
    start("Litoral", "5511_ida");
    // Counted because the loop alone would also pass on a bus without such a part.
    int wetPanes = 0;
    for (const Ref<Object>& part : bus().descendants()) {
        if (part->name() != "wet glass") continue;
        const auto pane = part->get<Renderer>();
        ASSERT_TRUE(pane && pane->enabled());
        EXPECT_TRUE(pane->sharedMaterial()->texture) << "the film is running";
        ++wetPanes;
    }
    EXPECT_GT(wetPanes, 0);
}

TEST_F(MapScenes, EveryLineStartsOnTheTileThatTheListNames) {
    for (const char* map : {"Litoral", "Valverde"}) {
        start(map, "");
        const auto& list = *findComponent<rootListaDeLinhas>();
        std::map<std::string, std::vector<std::string>> linesByTile;
        // The two lists run in parallel, entry i of one naming the tile of line i in the other.
        // Grouped by tile, each scene has to be loaded once at most.
        for (size_t i = 0; i < list.tdsAsLinhas.size(); ++i)
            linesByTile[list.tdsOsTilesDasLinhas[i]].push_back(list.tdsAsLinhas[i]);
        for (const auto& [tile, lines] : linesByTile) {
            const std::string scene = GerenciaTiles::sceneOf(tile);
            // The tile that the map started on is there already and must not come a second time.
            if (!Scenes::isLoaded(scene)) Scenes::loadAdditive(scene);
            engine.advance(0.5f);
            for (const std::string& line : lines) EXPECT_EQ(findStartPoint(line)->sceneName(), scene) << line;
        }
    }
}

TEST_F(MapScenes, TheRouteStaysUnderTheBusOnAFarTileAndAfterAShift) {
    // A threshold this low, with a start six tiles out, makes the world's origin shift.
    QenPrefs::SetFloat("floating_origin_threshold", 20);
    start("Litoral", "Jcr x Sjc", "-6x1");
    // Shows that a shift did take place; without one the next check would prove little.
    EXPECT_NE(Scenes::originOffset(), Vec3());
    EXPECT_LT(distance(findObject("Routes/Jcr x Sjc")->child(0)->position(), bus().position()), 2);
}

TEST_F(MapScenes, AFarTileKeepsItsCollidersButHasItsMeshesOnlyWhileTheCameraIsNear) {
    start("Litoral", "5511_ida");
    // Far off, it comes without its meshes, even for the frame in which it arrives.
    constexpr int kFramesToLoad = 3000;
    // Stops at the very frame in which the tile's paving appears, so the check for meshes sees the
    // tile as it arrives.
    for (int frame = 0; frame < kFramesToLoad && !findObject("0x-1/Scenery/Paved"); ++frame) engine.step();
    ASSERT_TRUE(findObject("0x-1/Scenery/Paved"));
    EXPECT_FALSE(findObject("0x-1/Scenery/Chunks"));
    // Still without meshes after 20 seconds, so they are held back and not merely late.
    engine.advance(20);
    EXPECT_FALSE(findObject("0x-1/Scenery/Chunks"));

    // Takes the bus over to the far tile; five seconds let the camera follow and the meshes be
    // made.
    bus().setPosition({60, 3.3f, -1060});
    engine.advance(5);
    EXPECT_TRUE(findObject("0x-1/Scenery/Chunks/Chunk/asphalt"));
}

TEST_F(MapScenes, TheGatesOfTheTestMapLeadToTheSmallScenesAndBack) {
    start("Tests for mods", "TREINAMENTO");
    bus().setPosition(findObject("Gate: endless road/Gate")->position() + kUp * 0.3f);
    engine.advance(5);
    ASSERT_EQ(Scenes::mainName(), kEndlessRoadScene);
    EXPECT_NEAR(bus().position().y, 0, 0.3f);
    EXPECT_GT(findObjects("RoadPiece/Building").size(), 40u);

    Scenes::load(kPlaygroundScene);
    engine.advance(1);
    const Ref<Object> walker = findObject("Walker");
    // A key stays down until it is fed as released, so Space is still held when the walk begins.
    Input::Feed::key(Key::Space, true);
    engine.advance(0.4f);
    EXPECT_GT(walker->position().y, 1.6f);
    Input::Feed::key(Key::W, true);
    Input::Feed::key(Key::Up, true);
    engine.advance(6);
    EXPECT_LT(walker->position().y, 1.1f);
    EXPECT_GT(findObject("Yard/Wheel")->position().z, 5);
    EXPECT_LT(findObject("Yard/Board")->position().y, 0.7f);
    // The same keys carry the walker on, until a gate brings the test map back.
    engine.advance(6);
    EXPECT_EQ(Scenes::mainName(), "Tests for mods");
}

// Counts the exhibits placed in a new yard, first with a game running and then with only an
// engine, where none may be left over from the game before.
TEST(Exhibits, GoWithTheGameThatRegisteredThem) {
    TempFolder data;
    const auto plots = [] {
        Object& yard = Object::create("Yard");
        placeExhibits(yard);
        return yard.childCount();
    };
    {
        Game game(Edition::Road, {.dataFolder = data.path()});
        EXPECT_GT(plots(), 0);
    }
    // Their builders load templates that went with the game.
    Engine bare({.dataFolder = data.path()});
    EXPECT_EQ(plots(), 0);
}

} // namespace

} // namespace vantor
