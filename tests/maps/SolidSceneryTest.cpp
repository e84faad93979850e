#include "content/maps/MapPlan.h"
#include "content/maps/scenery/Buildings.h"
#include "content/maps/scenery/FinishedScenery.h"
#include "content/maps/scenery/Landmarks.h"
#include "content/maps/scenery/Plants.h"
#include "content/maps/scenery/Roads.h"
#include "content/maps/scenery/Site.h"
#include "content/maps/scenery/Stations.h"
#include "content/mods/BaseBuses.h"
#include "content/sounds/Clips.h"
#include "core/VantorPaths.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Files.h"
#include "support/BusTest.h"

#include <algorithm>
#include <filesystem>

namespace vantor {
namespace {

constexpr float kAhead = 45; ///< From the bus, standing, to what it drives into.

/// One of each kind of thing by the road that looks as if it would stop a bus, built as the maps build it, facing the
/// bus across its way.
struct Piece {
    const char* name;
    std::function<void(Site&)> build;
    /// What stops the bus stands out in front of the site by at least this much; some stand back by a few metres.
    float standsOff = -8;
};

const Piece kPieces[] = {
    {"street tree", [](Site& site) { addShadeTree(site, 7); }},
    {"palm", [](Site& site) { addPalmTree(site, 10, 0.12f); }},
    {"lamp post", [](Site& site) { addStreetPole(site); }},
    {"sign post", [](Site& site) { site.post({}, 2.5f, 0.045f, Color::white()); }},
    {"billboard",
     [](Site& site) {
         Site besidePost = site.moved(-2.6f, 0, 0); // A bus fits between its posts.
         Landmarks::billboard(besidePost, {});
     }},
    {"kiosk", [](Site& site) { addKiosk(site); }},
    {"stall", [](Site& site) { Landmarks::stall(site, {}); }},
    {"shelter", [](Site& site) { addShelter(site); }},
    {"bench", [](Site& site) { addBench(site, 0); }},
    {"bin", [](Site& site) { addBin(site); }},
    {"beach umbrella", [](Site& site) { addUmbrella(site); }, 1.2f},
    {"boat",
     [](Site& site) {
         // Broadside on, with its mast clear of the bus, which meets its hull alone.
         addBoat(Site(site.scenery, site.spot.turnedRight().moved(0, 0, -2.5f)));
     }},
    {"garden wall",
     [](Site& site) {
         buildWarehouse(site, {28.8f, 42});
     }},
    {"cottage",
     [](Site& site) {
         buildCottage(site, {12.8f, 16});
     }},
    {"fence",
     [](Site& site) {
         addFence(site.scenery, Path({site.spot.at(-6, 0, 0), site.spot.at(6, 0, 0)}), Atlas::Plant::WireFence, 1.4f);
     }},
    {"guard rail",
     [](Site& site) {
         addGuardRail(site.scenery, Path({site.spot.at(-6, 0, 0), site.spot.at(6, 0, 0)}));
     }},
};

bool soundsAnImpact(Object& bus) {
    const AudioClipPtr hard = bankClip("vehicle/hard_impact");
    return std::ranges::any_of(bus.getAllInChildren<AudioSource>(), [&](const Ref<AudioSource>& source) {
        return source->clip == hard && source->isPlaying();
    });
}

class SolidSceneryTest : public BusTest {
protected:
    /// Builds the piece ahead of the bus that stands ready to go, and drives at it from standstill on full
    /// throttle, as the bus does through a tree that has nothing to stop it.
    void expectStopsTheBusWithAKnockThatCountsAsACollision(const Piece& piece) {
        const float front = bus->object().get<BoxCollider>()->worldBounds().max.z - bus->object().position().z;
        Object& root = Object::create("Tile");
        buildWhole([&] {
            Scenery scenery(*plan, false, {0, 0});
            // Built on the map's land, and lowered onto the test's ground.
            const float land = scenery.land.height({0, front + kAhead});
            root.setPosition({0, -land, 0});
            Site site(scenery, {{0, land, front + kAhead}, -kForward});
            piece.build(site);
            FinishedScenery(scenery).place(root);
        });

        bool heard = false;
        float fastest = 0;
        for (float time = 0; time < 20 && bus->object().position().z < 2 * kAhead; time += 0.05f) {
            drive(1, 0, 0, 0.05f);
            fastest = std::max(fastest, bus->speedkmh);
            heard = heard || soundsAnImpact(bus->object());
        }
        EXPECT_GT(fastest, 30);
        EXPECT_LT(bus->object().position().z, kAhead - piece.standsOff + 0.3f) << "it drove through, or into the cab";
        EXPECT_LT(bus->speedkmh, 5);
        EXPECT_GE(bus->reclamacaoBatidaGenerica, 1);
        EXPECT_TRUE(heard);
    }

    const MapPlanPtr plan = mapPlanOf(*std::ranges::find(mapDescriptions(), "empty-test", &MapDescription::id));
};

class SolidScenery : public SolidSceneryTest, public testing::WithParamInterface<Piece> {};

TEST_P(SolidScenery, StopsTheBusWithAKnockThatCountsAsACollision) {
    loadReadyToGo("zok");
    expectStopsTheBusWithAKnockThatCountsAsACollision(GetParam());
}

/// A mod's bus is built on a chassis of its own, which has to be heard hitting things as a built-in bus is.
TEST_F(SolidSceneryTest, StopsAModsBusWithAKnockThatCountsAsACollision) {
    registerBaseBuses();
    VantorPaths::AssociaPastaMods();
    std::filesystem::copy(Files::assetPath("../../samples/buses"), VantorPaths::pastaModsBuses,
                          std::filesystem::copy_options::recursive);
    Object& loader = Object::create("loader");
    const Ref<Object> mod = loader.add<CarregaModBusV1>().LoadBusModV1("Circular.ini", "white.txt");
    loader.destroyNow();
    ASSERT_TRUE(mod);
    bus = mod->get<QENControlesBus>();
    drive(0, 0, 0, 5.3f);
    if (bus->freioDeMaoAtivado) bus->ClicouFreioDeMao();
    bus->ClicouMarchaD();
    expectStopsTheBusWithAKnockThatCountsAsACollision(kPieces[0]);
}

INSTANTIATE_TEST_SUITE_P(, SolidScenery, testing::ValuesIn(kPieces), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

} // namespace
} // namespace vantor
