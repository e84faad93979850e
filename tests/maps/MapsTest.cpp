#include "content/maps/MapPlan.h"
#include "content/maps/TileFeatures.h"
#include "content/maps/network/Routes.h"
#include "content/maps/scenery/FinishedScenery.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <map>

namespace vantor {
namespace {

const MapDescription& mapCalled(const std::string& id) {
    return *std::ranges::find(mapDescriptions(), id, &MapDescription::id);
}

std::string where(Vec3 point) { return fmt::format("at ({:.0f}, {:.0f})", point.x, point.z); }

class EveryMap : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    const MapPlanPtr plan = mapPlanOf(mapCalled(GetParam()));
    const RoadNetwork& network = plan->network;
};

TEST_P(EveryMap, EveryLaneLeadsOnAlsoAcrossSeams) {
    std::vector<Vec3> starts;
    std::vector<Vec3> looseEnds;
    for (const TileCoord tile : network.tiles) {
        for (const Lane& lane : findTileFeatures(network, "", tile).lanes) {
            starts.push_back(lane.path.start().position + tile.centre());
            if (lane.next.empty()) looseEnds.push_back(lane.path.end().position + tile.centre());
        }
    }
    for (const Vec3& end : looseEnds) {
        ASSERT_TRUE(std::ranges::any_of(starts, [&](Vec3 start) { return distance(start, end) < 0.05f; }))
            << where(end);
    }
}

TEST_P(EveryMap, RoutesRunFromTheirStartToALastStopWithNoTurnOrHillTooHardForACoach) {
    for (const LineDescription& line : plan->description.lines) {
        if (line.to.empty()) continue;
        const Path route = routeOf(network, line);
        EXPECT_LT(distance(route.start().position, network.startOf(network.stationNamed(line.from)).position), 2)
            << line.name;
        EXPECT_TRUE(std::ranges::any_of(network.stops, [&](const Stop& stop) {
            return stop.kind == StopKind::Arrival &&
                   distance(network.at(stop.way, stop.station).position, route.end().position) < 10;
        })) << line.name;
        for (float station = 0; station < route.length(); station += 5) {
            const Vec3 here = route.at(station).position;
            ASSERT_LT(std::abs(route.turnBetween(station, station + 10)), 60) << line.name << where(here);
            ASSERT_LT(std::abs(route.at(station + 10).position.y - here.y), 1.2f) << line.name << where(here);
        }
    }
}

/// Looks down on each side of every lane, and along it at the height of a bumper.
void expectClearLanes(const TileFeatures& features) {
    constexpr float kHalfBus = 1.35f;
    for (const Lane& lane : features.lanes) {
        for (float station = 1; station < lane.path.length() - 1; station += 7) {
            const Spot spot = lane.path.at(station);
            // The last step before a seam may belong to the neighbour.
            if (std::max(std::abs(spot.position.x), std::abs(spot.position.z)) > kTileSize / 2 - 10) continue;
            const std::string place = where(spot.position + features.tile.centre());
            for (const float side : {-kHalfBus, kHalfBus}) {
                const auto ground = Physics::raycast({spot.at(side, 4.5f, 0), -kUp}, 6);
                ASSERT_TRUE(ground) << "no road " << place;
                ASSERT_EQ(ground->collider->object().name(), "Paved") << place;
                ASSERT_NEAR(ground->point.y, spot.position.y, 0.08f) << place;
                const Vec3 from = spot.at(side, 0.6f, 0);
                const Vec3 to = lane.path.at(station + 7).at(side, 0.6f, 0);
                ASSERT_FALSE(Physics::raycast({from, normalized(to - from)}, distance(from, to)))
                    << "blocked " << place;
            }
        }
    }
}

TEST_P(EveryMap, LanesLieOnTheAsphaltWithNothingInThem) {
    for (const TileCoord tile : network.tiles) {
        Object& root = Object::create("Tile");
        buildWhole([&] { makeScenery(*plan, false, tile).place(root); });
        expectClearLanes(findTileFeatures(network, "", tile));
        root.destroyNow();
    }
}

using SceneryLooks = EngineTest;

/// What a far tile makes again when the camera nears: the same meshes, without the colliders and fixtures that it kept.
/// A tile that loads far off makes only those, and no meshes.
TEST_F(SceneryLooks, MatchTheWholeBuildsMeshesAndLeaveOutItsCollidersAndFixtures) {
    const MapPlanPtr plan = mapPlanOf(mapCalled("litoral"));
    struct Placed {
        std::vector<std::size_t> chunkVertices;
        int colliders = 0;
        int others = 0; ///< Holders and fixtures.
    };
    const auto place = [&](SceneryParts parts) {
        Object& root = Object::create("Tile");
        buildWhole([&] { makeScenery(*plan, false, {0, 0}, parts).place(root); });
        Placed placed;
        for (const Ref<Object>& part : root.descendants()) {
            if (part->parent() && part->parent()->name() == "Chunk")
                placed.chunkVertices.push_back(part->get<Renderer>()->mesh()->vertices.size());
            else if (part->get<Collider>())
                ++placed.colliders;
            else if (!part->get<Renderer>())
                ++placed.others;
        }
        root.destroyNow();
        return placed;
    };
    const Placed all = place(SceneryParts::All);
    const Placed looks = place(SceneryParts::Looks);
    EXPECT_FALSE(looks.chunkVertices.empty());
    EXPECT_EQ(looks.chunkVertices, all.chunkVertices);
    EXPECT_GT(all.colliders, 0);
    EXPECT_EQ(looks.colliders, 0);
    EXPECT_LT(looks.others, all.others);

    const Placed solids = place(SceneryParts::Solids);
    EXPECT_TRUE(solids.chunkVertices.empty());
    EXPECT_EQ(solids.colliders, all.colliders);
    // Both have the tile and its scenery object; the looks add the chunks, the solids the fixtures.
    EXPECT_EQ(solids.others + looks.others, all.others + 2);
}

INSTANTIATE_TEST_SUITE_P(, EveryMap,
                         testing::Values("litoral", "valverde", "polo-industrial", "longeee", "tests-for-mods",
                                         "empty-test", "rt28", "rt29", "rt30", "rt31", "rt32", "curvas-1", "curvas-2",
                                         "curvas-3"));

TEST(Litoral, TheLandAgreesAcrossEverySeam) {
    const MapPlanPtr plan = mapPlanOf(mapCalled("litoral"));
    std::map<std::pair<float, float>, float> heights;
    for (const TileCoord tile : plan->network.tiles) {
        const Scenery scenery(*plan, false, tile);
        for (float along = -kTileSize / 2; along < kTileSize / 2; along += 25) {
            for (const Vec2& edge : {Vec2(along, kTileSize / 2), Vec2(kTileSize / 2, along),
                                     Vec2(along, -kTileSize / 2), Vec2(-kTileSize / 2, along)}) {
                const Vec2 point = planOf(tile.centre()) + edge;
                const float height = scenery.land.height(point);
                ASSERT_NEAR(heights.try_emplace({point.x, point.y}, height).first->second, height, 0.01f)
                    << where(atHeight(point, 0));
            }
        }
    }
}

class LitoralTown : public EngineTest {
protected:
    const MapPlanPtr plan = mapPlanOf(mapCalled("litoral"));
};

// The palms of the seafront have plainer stand-ins that take over where they stop being drawn, each just as big.
TEST_F(LitoralTown, StandInsForAfarTakeOverWhereTheNearShapesStopInFewerTriangles) {
    Object& root = Object::create("Tile");
    buildWhole([&] { makeScenery(*plan, false, {-3, 1}).place(root); });
    int pairs = 0;
    for (const Ref<Object>& chunk : root.findChild(fmt::format("Scenery/{}", FinishedScenery::kChunks))->children()) {
        Ref<Renderer> near;
        Ref<Renderer> far;
        for (const Ref<Renderer>& renderer : chunk->getAllInChildren<Renderer>()) {
            if (renderer->object().name() == fmt::format("plants{}", FinishedScenery::kNear)) near = renderer;
            if (renderer->object().name() == fmt::format("plants{}", FinishedScenery::kFar)) far = renderer;
        }
        ASSERT_EQ(bool(near), bool(far)) << where(chunk->position());
        if (!near) continue;
        ++pairs;
        EXPECT_EQ(near->maxDistance, far->minDistance);
        EXPECT_LT(far->mesh()->triangleCount(), near->mesh()->triangleCount() * 0.65f);
        const Bounds nearBounds = near->worldBounds();
        const Bounds farBounds = far->worldBounds();
        EXPECT_LT(distance(nearBounds.min, farBounds.min) + distance(nearBounds.max, farBounds.max), 0.5f)
            << where(chunk->position());
    }
    EXPECT_GT(pairs, 3);
    root.destroyNow();
}

TEST(RoadNetwork, SaysWhatIsWrongWithADescription) {
    const auto complaint = [](const std::function<void(MapDescription&)>& spoil) -> std::string {
        MapDescription map = mapCalled("rt28");
        spoil(map);
        try {
            routeOf(buildRoadNetwork(map), map.lines[0]);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    };
    EXPECT_EQ(complaint([](auto& map) { map.stations[0].road = "Rua X"; }), "no road is called \"Rua X\"");
    EXPECT_EQ(complaint([](auto& map) { map.lines[0].to = "Lua"; }), "no station is called \"Lua\"");
    EXPECT_NE(complaint([](auto& map) { map.districts[0].block = 25; }).find("too close"), std::string::npos);
}

} // namespace

} // namespace vantor
