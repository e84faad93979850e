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
#include "core/QENCONTROL.h"
#include "core/VantorPaths.h"
#include "mods/loader/CarregaModBusV1.h"
#include "platform/audio/AudioSource.h"
#include "platform/files/Files.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "support/BusTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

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
    /// A tile of scenery built on the map's land round (x, z) and lowered onto the test's ground; `build` is given the
    /// land's height there.
    Object& buildOnTheGround(float x, float z, const std::function<void(Scenery&, float land)>& build) {
        Object& root = Object::create("Tile");
        buildWhole([&] {
            Scenery scenery(*plan, false, {0, 0});
            const float land = scenery.land.height({x, z});
            root.setPosition({0, -land, 0});
            build(scenery, land);
            FinishedScenery(scenery).place(root);
        });
        return root;
    }

    /// A piece standing on the test's axis at `z`, its front towards `facing`.
    Object& buildPiece(float z, Vec3 facing, const std::function<void(Site&)>& build) {
        return buildOnTheGround(0, z, [&](Scenery& scenery, float land) {
            Site site(scenery, {{0, land, z}, facing});
            build(site);
        });
    }

    /// Builds the piece ahead of the bus that stands ready to go, and drives at it from standstill on full
    /// throttle, as the bus does through a tree that has nothing to stop it.
    void expectStopsTheBusWithAKnockThatCountsAsACollision(const Piece& piece) {
        const float front = bus->object().get<BoxCollider>()->worldBounds().max.z - bus->object().position().z;
        buildPiece(front + kAhead, -kForward, [&](Site& site) { piece.build(site); });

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

    /// One of the sample mods, standing ready to go.
    void loadSampleMod(const std::string& ini) {
        registerBaseBuses();
        VantorPaths::AssociaPastaMods();
        std::filesystem::copy(Files::assetPath("../../samples/buses"), VantorPaths::pastaModsBuses,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        Object& loader = Object::create("loader");
        const Ref<Object> mod = loader.add<CarregaModBusV1>().LoadBusModV1(ini, "white.txt");
        loader.destroyNow();
        ASSERT_TRUE(mod);
        bus = mod->get<QENControlesBus>();
        drive(0, 0, 0, 5.3f);
        if (bus->freioDeMaoAtivado) bus->ClicouFreioDeMao();
        bus->ClicouMarchaD();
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
    loadSampleMod("Circular.ini");
    expectStopsTheBusWithAKnockThatCountsAsACollision(kPieces[0]);
}

/// An articulated bus backed into a garden wall meets it with its rear section alone, which is a body of its own: the
/// knock is heard and counted as one of the front section's is, on either rig and on a mod's chassis.
TEST_F(SolidSceneryTest, AnArticulatedBusBackedIntoAWallIsHeardAndCountsACollision) {
    struct Articulated {
        const char* name;
        std::string code; ///< A mod's by its file.
        bool classic = false;
    };
    const Articulated kBuses[] = {
        {"MiBRTS", "MiBRTS"}, {"MiBRTS on the classic rig", "MiBRTS", true}, {"the Sanfonado mod", "Sanfonado.ini"}};
    constexpr float kBehind = 6; ///< From the rear of the bus to the garden's front.
    for (const auto& [name, code, classic] : kBuses) {
        QENCONTROL::usarNovoAutomatico = !classic;
        if (code.ends_with(".ini")) {
            loadSampleMod(code);
        } else {
            loadReadyToGo(code);
        }
        ASSERT_TRUE(bus) << name;
        ASSERT_GT(bus->object().getAllInChildren<RigidBody>().size(), 1u) << name << " is not articulated";
        float rear = bus->object().position().z;
        for (const auto& box : bus->object().getAllInChildren<BoxCollider>())
            rear = std::min(rear, box->worldBounds().min.z);
        Object& root = buildPiece(rear - kBehind, kForward, [](Site& site) { buildWarehouse(site, {28.8f, 42}); });
        bus->ClicouMarchaR();
        const float from = bus->object().position().z;
        bool heard = false;
        float furthest = 0;
        for (float time = 0; time < 15; time += 0.05f) {
            drive(1, 0, 0, 0.05f);
            heard = heard || soundsAnImpact(bus->object());
            furthest = std::max(furthest, from - bus->object().position().z);
        }
        EXPECT_GT(furthest, kBehind - 1) << name << ": it did not back up to the wall";
        EXPECT_LT(furthest, kBehind + 8.3f) << name << ": it backed through the wall";
        EXPECT_LT(std::abs(bus->speedkmh), 2) << name;
        EXPECT_GE(bus->reclamacaoBatidaGenerica, 1) << name;
        EXPECT_TRUE(heard) << name;
        root.destroyNow();
        const Ref<Object> loaded = bus->object();
        unload();
        if (loaded) loaded->destroyNow(); // A mod's bus belongs to no scene.
    }
}

/// A fence, rail or wall beside the way, met at a few degrees: the body meets it at a walking pace or less, too slowly
/// for a knock, and slides along it at the speed of the bus. That slide is the crash the player hears.
TEST_F(SolidSceneryTest, ABusThatSlidesAlongAFenceRailOrWallIsHeardScraping) {
    /// Along `line`; a plot's wall has its front at `front`, which faces the way.
    using Build = void (*)(Scenery&, const Path& line, Spot front);
    constexpr std::pair<const char*, Build> kSides[] = {
        {"fence",
         [](Scenery& scenery, const Path& line, Spot) { addFence(scenery, line, Atlas::Plant::WireFence, 1.4f); }},
        {"guard rail", [](Scenery& scenery, const Path& line, Spot) { addGuardRail(scenery, line); }},
        {"garden wall",
         [](Scenery& scenery, const Path&, Spot front) {
             Site site(scenery, front);
             buildWarehouse(site, {28.8f, 42});
         }},
    };
    const AudioClipPtr scrape = bankClip("vehicle/hard_drag");
    for (const auto& [name, build] : kSides) {
        loadReadyToGo("PAR1200");
        const Vec3 way = fromEuler({0, 3, 0}) * kForward;
        const Vec3 from = bus->object().position();
        const float outwards = way.x > 0 ? 1 : -1;
        const float side = from.x + 3.5f * outwards;
        Object& root = buildOnTheGround(side, from.z + kAhead, [&](Scenery& scenery, float land) {
            // The bus meets it some 40 m on, where the wall's front stands too.
            build(scenery, Path({{side, land, from.z - 10}, {side, land, from.z + 4 * kAhead}}),
                  {{side, land, from.z + 52}, {-outwards, 0, 0}});
        });
        bus->object().setPose(from, lookRotation(way));

        float fastest = 0;
        float heardFor = 0;
        for (float time = 0; time < 20; time += 0.05f) {
            drive(std::clamp(0.3f * (25 - bus->speedkmh), 0.0f, 1.0f), 0, 0, 0.05f);
            fastest = std::max(fastest, bus->speedkmh);
            const bool scraping =
                std::ranges::any_of(bus->object().getAllInChildren<AudioSource>(), [&](const auto& source) {
                    return source->clip == scrape && source->isPlaying() && source->volume > 0.5f;
                });
            if (scraping && bus->speedkmh > 15) heardFor += 0.05f;
        }
        EXPECT_GT(fastest, 20) << name;
        const float apart = (side - bus->object().position().x) * outwards;
        EXPECT_TRUE(apart > 0 && apart < 2) << name << ": it met nothing, or went through, " << apart << " m off";
        EXPECT_GT(heardFor, 1) << name;
        root.destroyNow();
        unload();
    }
}

/// A bus beside a garden wall, a little off it and turned 10° towards it, rounds the corner of the wall's plot with its
/// leading corner: the wall there once met its body from below and lifted it up the wall's face.
TEST_F(SolidSceneryTest, ABusRoundingTheEndOfAWallSideOnStaysOnItsWheels) {
    for (const bool backwards : {false, true}) {
        loadReadyToGo("PAR1200");
        // Its plot's corner is at x = 14.4.
        Object& root = buildPiece(kAhead, -kForward, [](Site& site) { buildWarehouse(site, {28.8f, 42}); });
        const auto face = Physics::raycast({{0, 0.6f, kAhead - 10}, kForward}, 20);
        ASSERT_TRUE(face);
        const Quat heading = fromEuler({0, backwards ? 100.0f : 80.0f, 0});
        bus->object().setPose({0, 0, face->point.z - 5}, heading);
        frames(1);
        // Its leading corner at x = 14, 20 cm off the wall.
        const Bounds bounds = bus->object().get<BoxCollider>()->worldBounds();
        const float along = backwards ? -14 - bounds.min.x : 14 - bounds.max.x;
        bus->object().setPose(bus->object().position() + Vec3(along, 0, face->point.z - 0.2f - bounds.max.z), heading);
        bus->object().get<RigidBody>()->setVelocity({});
        if (backwards) bus->ClicouMarchaR();
        const float ground = bus->object().position().y;
        float highest = 0;
        float mostTilted = 0;
        for (float time = 0; time < 6; time += 0.05f) {
            drive(0.3f, 0, 0, 0.05f);
            highest = std::max(highest, bus->object().position().y - ground);
            mostTilted = std::max(mostTilted, std::acos(std::min(bus->object().up().y, 1.0f)) * kRadToDeg);
        }
        const char* way = backwards ? "backing" : "driving";
        EXPECT_LT(highest, 0.05f) << way;
        EXPECT_LT(mostTilted, 5) << way;
        root.destroyNow();
        unload();
    }
}

/// A pavement three metres wide whose back lies `gap` in front of a garden wall.
void addPavementBefore(Site& site, float gap) {
    constexpr float kWidth = 3;
    const float kerb = gap + kWidth + 0.25f;
    addPavement(site.scenery, Path({site.spot.at(-8, 0, kerb), site.spot.at(8, 0, kerb)}), kWidth, Layer::Paving);
    buildWarehouse(site, {28.8f, 42});
}

/// A pavement, then a strip of lower ground up to the wall, as before the houses of a town: a bus's front wheels stop
/// on the pavement's edge when its nose meets the wall.
const Piece kKerbsBeforeWalls[] = {
    {"kerb and garden wall 240 cm behind", [](Site& site) { addPavementBefore(site, 2.4f); }},
    {"kerb and garden wall 270 cm behind", [](Site& site) { addPavementBefore(site, 2.7f); }},
    {"kerb and garden wall 300 cm behind", [](Site& site) { addPavementBefore(site, 3); }},
};

/// The low things by a road that a bus touches when it cuts a corner or backs too far.
std::vector<const Piece*> lowPieces() {
    std::vector<const Piece*> pieces;
    for (const std::string_view name : {"garden wall", "cottage", "fence", "guard rail", "bench"})
        pieces.push_back(&*std::ranges::find(kPieces, name, &Piece::name));
    for (const Piece& piece : kKerbsBeforeWalls) pieces.push_back(&piece);
    return pieces;
}

struct Drive {
    const Piece* piece;
    float kmh;
    float degrees; ///< Off square to the piece.
    bool backwards;
    const char* bus = "PAR1200";
};

std::string nameOf(const Drive& drive) {
    const std::string bus = drive.bus == std::string_view("PAR1200") ? "" : fmt::format("{}_", drive.bus);
    std::string name = fmt::format("{}{}_at_{:.0f}kmh_{:.0f}deg_{}", bus, drive.piece->name, drive.kmh, drive.degrees,
                                   drive.backwards ? "back" : "forward");
    std::ranges::replace(name, ' ', '_');
    return name;
}

/// Reverse gear goes no faster than about 20 km/h.
constexpr float kFastestBack = 18;

std::vector<Drive> drivesOf(std::span<const float> speeds, std::span<const float> angles) {
    std::vector<Drive> drives;
    for (const Piece* piece : lowPieces())
        for (const float kmh : speeds)
            for (const float degrees : angles)
                for (const bool backwards : {false, true})
                    drives.push_back({piece, backwards ? std::min(kmh, kFastestBack) : kmh, degrees, backwards});
    return drives;
}

class DrivesOff : public SolidSceneryTest, public testing::WithParamInterface<Drive> {
protected:
    /// Into the piece at a speed and an angle, then away again at full throttle in the other direction: it must get
    /// clear, and so must a bus that the driver sets upright.
    void driveIntoAndOff(const Drive& drive) {
        loadReadyToGo(drive.bus);
        const BoxCollider& box = *bus->object().get<BoxCollider>();
        const float reach = drive.backwards ? -box.worldBounds().min.z : box.worldBounds().max.z;
        Object& root = buildPiece(kAhead, -kForward, [&](Site& site) { drive.piece->build(site); });
        // Aimed at the middle of what it meets first, at the height of a bumper, from far enough off to reach the
        // speed.
        constexpr float kBumper = 0.6f;
        const auto met = Physics::raycast({{0, kBumper, kAhead - 2}, kForward}, 20);
        ASSERT_TRUE(met) << "nothing to drive into";
        const Vec3 way = fromEuler({0, drive.degrees, 0}) * kForward;
        const float runUp = 6 + drive.kmh;
        const Vec3 start = atHeight(planOf(met->point), 0) - way * (runUp + reach);
        bus->object().setPose(start, lookRotation(drive.backwards ? -way : way));
        if (drive.backwards) bus->ClicouMarchaR();
        const int knocks = bus->reclamacaoBatidaGenerica;
        float fastest = 0;
        float still = 0;
        for (float time = 0; time < 30 && still < 1; time += 0.05f) {
            const float lack = drive.kmh - bus->speedkmh;
            this->drive(lack > 0 ? std::min(1.0f, 0.3f * lack) : 0, lack < -3 ? 0.3f : 0, 0, 0.05f);
            fastest = std::max(fastest, bus->speedkmh);
            still = fastest > drive.kmh - 2 && bus->speedkmh < 1 ? still + 0.05f : 0;
        }
        ASSERT_GT(fastest, drive.kmh - 2);
        RecordProperty("fastestKmh", fmt::format("{:.1f}", fastest));
        ASSERT_GT(bus->reclamacaoBatidaGenerica, knocks) << "it met nothing";

        // The metres it gets clear go to the test's report, for the table of drives.
        const auto expectGetsClear = [&](const char* after, const char* reported) {
            this->drive(0, 1, 0, 1);
            const Vec3 stopped = bus->object().position();
            drive.backwards ? bus->ClicouMarchaD() : bus->ClicouMarchaR();
            this->drive(1, 0, 0, 6);
            const float clear = dot(stopped - bus->object().position(), way);
            RecordProperty(reported, fmt::format("{:.1f}", clear));
            EXPECT_GT(clear, 4) << after;
        };
        expectGetsClear("after touching it", "clearMetres");

        // Back against it until it is held there, and set upright where it stands.
        this->drive(0, 1, 0, 2);
        drive.backwards ? bus->ClicouMarchaR() : bus->ClicouMarchaD();
        const Vec3 clear = bus->object().position();
        for (float time = 0; time < 20; time += 0.05f) {
            this->drive(1, 0, 0, 0.05f);
            if (length(bus->object().position() - clear) > 3 && bus->speedkmh < 1) break;
        }
        const float height = bus->object().position().y;
        QENCONTROL::apertandoCtrl = true; // With no canvas to read the modifier.
        Input::Feed::key(Key::Return, true);
        frames(2);
        Input::Feed::key(Key::Return, false);
        QENCONTROL::apertandoCtrl = false;
        EXPECT_GT(bus->object().position().y, height + 1) << "it was not lifted";
        this->drive(0, 0, 0, 3);
        expectGetsClear("after the bus was set upright", "clearMetresUpright");
        root.destroyNow();
    }
};

TEST_P(DrivesOff, AfterTouchingALowObstacle) { driveIntoAndOff(GetParam()); }

/// A few of the drives; the endurance runs set DRIVE_TABLE_IN_FULL for all of them.
std::vector<Drive> tableOfDrives() {
    constexpr float kFewSpeeds[] = {5, 30};
    constexpr float kFewAngles[] = {0, 40};
    constexpr float kSpeeds[] = {5, 15, 30};
    constexpr float kAngles[] = {0, 30, 60};
    return std::getenv("DRIVE_TABLE_IN_FULL") ? drivesOf(kSpeeds, kAngles) : drivesOf(kFewSpeeds, kFewAngles);
}

INSTANTIATE_TEST_SUITE_P(, DrivesOff, testing::ValuesIn(tableOfDrives()),
                         [](const auto& info) { return nameOf(info.param); });

/// A plot behind the front row stands at the height of its middle, so its garden wall may stand a little lower than the
/// ground beside it, with its top just under the foot of a bus lifted to be set upright.
void addWallBelow(Site& site, float drop) {
    Site lower = site.moved(0, -drop, 0);
    buildWarehouse(lower, {28.8f, 42});
}

const Piece kWallsBelow[] = {
    {"garden wall 10 cm lower", [](Site& site) { addWallBelow(site, 0.1f); }},
    {"garden wall 15 cm lower", [](Site& site) { addWallBelow(site, 0.15f); }},
    {"garden wall 25 cm lower", [](Site& site) { addWallBelow(site, 0.25f); }},
};

/// The town buses, set upright against those walls: set down where it touched one, such a bus landed on top of it.
std::vector<Drive> townBusDrives() {
    std::vector<Drive> drives;
    for (const char* bus : {"t14", "zok"})
        for (const Piece& piece : kWallsBelow)
            for (const bool backwards : {false, true}) drives.push_back({&piece, 10, 0, backwards, bus});
    return drives;
}

INSTANTIATE_TEST_SUITE_P(TownBuses, DrivesOff, testing::ValuesIn(townBusDrives()),
                         [](const auto& info) { return nameOf(info.param); });

INSTANTIATE_TEST_SUITE_P(, SolidScenery, testing::ValuesIn(kPieces), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

} // namespace
} // namespace vantor
