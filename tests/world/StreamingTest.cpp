/*
 * Checks how map tiles are streamed and how the world is moved back towards the origin. The scenes
 * are registered in the fixture but built only when something loads them. startMap brings in the
 * entry tile, whose edges then load neighbours by camera or by touch. Static names and counters
 * record what is loaded or loading, so the failure tests check that they are given back. Settings
 * have to be stored before startMap.
 */
#include "bus/QENControlesBus.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/MessageBox.h"
#include "world/WorldTest.h"
#include "world/tiles/FloatingOrigin.h"
#include "world/tiles/FloatingOriginMove.h"
#include "world/tiles/GerenciaTiles.h"
#include "world/tiles/MapAnchor.h"
#include "world/tiles/MapLoaders.h"
#include "world/tiles/QENTile.h"
#include "world/tiles/QENTile_Trigger.h"

namespace vantor {
namespace {

// Tiles lie 3000 m apart, so a trigger 1400 m from the centre sits 100 m inside the border. The
// sides follow a number pad: 2 is -y, 4 is -x, 6 is +x and 8 is +y, which is +z in the world. A
// detail scene has no edges.
void addTileScene(int x, int y, bool details = false) {
    const std::string name = QENTile::nameOf(x, y) + (details ? "_det1" : "");
    Scenes::add("Map_" + name, [=] {
        auto& tile = Object::create(name).add<QENTile>();
        tile.coordX = x;
        tile.coordY = y;
        tile.ehCenaDeDetalhes = details;
        for (const int side : {2, 4, 6, 8}) {
            if (details) break;
            auto& trigger = tile.object().addChild("Edge" + std::to_string(side)).add<QENTile_Trigger>();
            trigger.scriptTile = tile;
            trigger.tipoTile = side;
            addBoxTrigger(trigger.object(), Vec3(50), QENTile_Trigger::directionOf(side) * 1400.0f);
        }
    });
}

class Streaming : public WorldTest {
protected:
    // Only these tiles exist as scenes, so a test that wants a neighbour below 0x0 has to add it.
    Streaming() {
        for (const int x : {-1, 0, 1}) addTileScene(x, 0);
        addTileScene(0, 1);
        addTileScene(1, 0, true);
        QenPrefs::SetString("mapa", "Map");
    }

    void startMap() {
        make<GerenciaTiles>();
        engine.advance(1);
    }
    static QENTile_Trigger& edge(const std::string& path) { return *findObject(path)->get<QENTile_Trigger>(); }
    static Vec3 placeOf(const std::string& tile) { return findObject(tile)->position(); }
};

TEST_F(Streaming, LoadsTheNeighboursOnTheCamerasSideAndDropsFarOnesOnlyInTheCab) {
    QenPrefs::SetInt("usarDetalhesExtras1", 1);
    // East of the centre and slightly north, which asks for 1x0 and 0x1 but not for -1x0.
    camera->setPosition({900, 0, 10});
    startMap();
    EXPECT_TRUE(GerenciaTiles::jaCarregouCenaInicial);
    engine.advance(20);
    EXPECT_EQ(placeOf("1x0"), Vec3(3000, 0, 0));
    EXPECT_EQ(placeOf("1x0_det1"), Vec3(3000, 0, 0));
    EXPECT_EQ(placeOf("0x1"), Vec3(0, 0, 3000));
    EXPECT_FALSE(findObject("-1x0"));

    camera->setPosition({3200, 0, 0});
    // 0x0 is now 3200 m away but survives a minute in the outside view. It goes only once the
    // camera is inside.
    engine.advance(61);
    EXPECT_TRUE(findObject("0x0"));
    QENCONTROL::ehCameraInterna = true;
    engine.advance(31);
    EXPECT_FALSE(findObject("0x0"));
    // The name has to be forgotten too, or the tile would count as loaded and could not come back.
    EXPECT_FALSE(GerenciaTiles::ChecaSeJaTaCarregada("0x0"));
    EXPECT_TRUE(findObject("1x0"));
}

TEST_F(Streaming, WithoutContinuousLoadingTheBusHasToTouchTheEdge) {
    QENCONTROL::ehRodoviario = false;
    QenPrefs::SetInt("carregarTilesContinuamente", 0);
    camera->setPosition({900, 0, 0});
    startMap();
    engine.advance(20);
    EXPECT_FALSE(findObject("1x0"));

    Object& bus = Object::create("Bus");
    bus.setTag("Player");
    // Inside the trigger of side 4. The body is kinematic, so it stays there instead of falling
    // before the contact is seen.
    bus.setPosition({-1400, 0, 0});
    addBox(bus, Vec3(2));
    bus.add<RigidBody>().setKinematic(true);
    engine.advance(2);
    EXPECT_EQ(placeOf("-1x0"), Vec3(-3000, 0, 0));
}

TEST_F(Streaming, ALoadThatIsCutShortOrFindsNoTileLeavesNothingBehind) {
    // The scene holds an object of the right name but no QENTile, so the load finds nothing to
    // place and must unload it again.
    Scenes::add("Map_0x-1", [] { Object::create("0x-1"); });
    startMap();
    edge("0x0/Edge2").TentaCarregar(true, true);
    engine.advance(1);
    EXPECT_FALSE(Scenes::isLoaded("Map_0x-1"));

    edge("0x0/Edge6").TentaCarregar(true, true);
    edge("0x0/Edge4").TentaCarregar(true, true);
    EXPECT_EQ(GerenciaTiles::contadorCenasCarregando, 1) << "one load at a time";
    // Removes the tile whose edge is running the load. As only one load may run at a time, a count
    // left at 1 would block the later ones.
    Scenes::unload("Map_0x0");
    engine.advance(3);
    EXPECT_EQ(GerenciaTiles::contadorCenasCarregando, 0);
    for (const char* tile : {"0x-1", "1x0", "-1x0"}) EXPECT_FALSE(GerenciaTiles::ChecaSeJaTaCarregada(tile)) << tile;
}

TEST_F(Streaming, AMissingStartTileReturnsToTheMenuWithAMessage) {
    Scenes::add("Menu", [] {});
    Scenes::setIndexed({"Menu"});
    // No scene is registered for this tile, so the map cannot start.
    QenPrefs::SetString("tileQueTemOEntryPoint", "9x9");
    startMap();
    EXPECT_TRUE(log.has("falhou 9x9 - Nao achou o obj dela!"));
    EXPECT_EQ(Scenes::mainName(), "Menu");
    EXPECT_TRUE(MessageBox::anyOpen());
}

TEST_F(Streaming, LeavingAMapWhileItsDetailsLoadGivesTheCountBack) {
    QenPrefs::SetInt("usarDetalhesExtras1", 1);
    Scenes::add("Map_det1", [] {});
    auto& loader = make<load_det1>();
    frames(1);
    // Makes sure that the load is still under way; otherwise the zero below would prove nothing.
    ASSERT_EQ(QENCONTROL::contadorCenasCarregandoNaoTiled, 1);
    loader.object().destroyNow();
    EXPECT_EQ(QENCONTROL::contadorCenasCarregandoNaoTiled, 0);
}

class Origin : public Streaming {
protected:
    // The trip starts on 1x0, which is therefore placed at the origin, with the map's own origin
    // 3000 m to the west. The bus is inactive before its component is added, so a test can set its
    // fields without the bus running.
    void startTrip() {
        QenPrefs::SetString("tileQueTemOEntryPoint", "1x0");
        startMap();
        make<FloatingOriginMove>();
        anchor = make<MapAnchor>().object();
        Object& parked = Object::create("Bus");
        parked.setActive(false);
        bus = parked.add<QENControlesBus>();
        camera->add<FloatingOrigin>().scriptJogador = bus;
        FloatingOrigin::temQueEsperarNoComeco = false;
    }

    Ref<QENControlesBus> bus;
    Ref<Object> anchor;
};

TEST_F(Origin, ShiftsOnceTheBusStandsAndBringsTheSoundBackEvenAfterTwoInARow) {
    startTrip();
    Audio::setMasterVolume(0.7f);
    // The camera is past 500 m, but the shift waits for as long as the bus moves.
    bus->tahParado = false;
    camera->setPosition({501, 0, 0});
    engine.advance(1);
    EXPECT_EQ(placeOf("1x0"), Vec3());

    bus->tahParado = true;
    engine.advance(0.2f);
    EXPECT_EQ(placeOf("1x0"), Vec3(-501, 0, 0));
    EXPECT_EQ(Audio::masterVolume(), 0);
    // Asks for a second shift while the sound is still muted by the first. The silence must not be
    // taken for the volume to restore, so 0.7 has to return. The shifts add up: -501 - 600 =
    // -1101, and for the anchor -3000 - 1101 = -4101.
    camera->setPosition({600, 0, 0});
    engine.advance(1);
    EXPECT_EQ(placeOf("1x0"), Vec3(-1101, 0, 0));
    EXPECT_EQ(anchor->position(), Vec3(-4101, 0, 0)) << "the map's own origin, a tile to the west";
    EXPECT_FLOAT_EQ(Audio::masterVolume(), 0.7f);
}

TEST_F(Origin, AsksForNothingWhenSwitchedOff) {
    // Stored before the trip starts. The bus stands and the camera is far out, so nothing but this
    // setting holds the shift back.
    QenPrefs::SetInt("disable_floating_origin", 1);
    startTrip();
    bus->tahParado = true;
    camera->setPosition({900, 0, 0});
    engine.advance(1);
    EXPECT_FALSE(FloatingOriginMove::podeMover);
    EXPECT_EQ(placeOf("1x0"), Vec3());
}

} // namespace

} // namespace vantor
