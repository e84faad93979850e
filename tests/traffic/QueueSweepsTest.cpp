#include "content/traffic/JunctionRules.h"
#include "platform/scene/Find.h"
#include "support/EngineTest.h"
#include "traffic/junctions/Blockers.h"
#include "traffic/spawning/SpawnPoints.h"

namespace vantor {
namespace {

Lane roadLane(std::vector<Vec3> points, std::vector<int> next = {}) {
    return {.path = Path(points), .speedKmh = 45, .mainRoad = true, .next = std::move(next)};
}

/// Where the despawn volumes switched on with `group` stand.
std::vector<Vec3> sweptPlaces(const Ref<Object>& group) {
    std::vector<Vec3> places;
    for (const auto& sweep : group->getAllInChildren<QENKillBus>(Include::Inactive))
        places.push_back(sweep->object().position());
    return places;
}

// The bus came up a road along z and turned left into a street along -x. What trails it comes round the corner, from
// the lane that turns left: on an avenue the one by the centre line, and the sweeps still cover both lanes of that way.
TEST_F(EngineTest, TheTrimmersOfARoadFollowItBackRoundTheCornerThatLeadsIntoIt) {
    struct Case {
        RoadKind road;
        float turningLaneX; ///< The lane that turns left.
        float middleX;      ///< Of the lanes going that way.
    };
    for (const Case& test : {Case{RoadKind::Street, 0, 0}, Case{RoadKind::Avenue, 1.7f, 3.4f}}) {
        TileFeatures features;
        const float x = test.turningLaneX;
        features.lanes = {roadLane({{x, 0, -400}, {x, 0, -200}, {x, 0, 0}}, {1}),
                          roadLane({{x, 0, 0}, {x - 3, 0, 7}, {x - 10, 0, 10}}, {2}),
                          roadLane({{x - 10, 0, 10}, {-300, 0, 10}, {-700, 0, 10}})};
        features.lanes[0].road = features.lanes[1].road = test.road;
        features.lanes[0].fromKerb = features.lanes[1].fromKerb = roadClass(test.road).lanes - 1;
        features.lanes[1].turn = Turn::Left;
        Object& root = Object::create("Traffic");
        buildWhole([&] { addJunctionRules(root, features); });

        std::vector<Vec3> behindTheCorner;
        for (const auto& trimmer : findComponents<respeitoBusJogador>()) {
            if (distance(trimmer->object().position(), features.lanes[2].path.at(90).position) > 1) continue;
            for (const Vec3& place : sweptPlaces(trimmer->objBloqueios))
                if (place.z < 0) behindTheCorner.push_back(place);
        }
        ASSERT_FALSE(behindTheCorner.empty()) << roadClass(test.road).name;
        // 90 to 400 m back along the road, and so 14 m less on the road before the corner.
        for (const Vec3& place : behindTheCorner) {
            EXPECT_NEAR(place.x, test.middleX, 0.01f) << roadClass(test.road).name;
            EXPECT_LT(place.z, -20);
            EXPECT_GT(place.z, -320);
        }
        root.destroyNow();
    }
}

} // namespace
} // namespace vantor
