#include "content/traffic/JunctionRules.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Find.h"
#include "support/EngineTest.h"
#include "traffic/junctions/Blockers.h"
#include "traffic/spawning/SpawnPoints.h"

namespace vantor {
namespace {

Lane roadLane(std::vector<Vec3> points, std::vector<int> next = {}) {
    return {.path = Path(points), .speedKmh = 45, .mainRoad = true, .next = std::move(next)};
}

/// The despawn volumes switched on with `group`.
std::vector<Ref<BoxCollider>> sweeps(const Ref<Object>& group) {
    std::vector<Ref<BoxCollider>> boxes;
    for (const auto& sweep : group->getAllInChildren<QENKillBus>(Include::Inactive))
        boxes.push_back(sweep->object().get<BoxCollider>());
    return boxes;
}

// The bus came up a road along z, whose centre line is x = 0, and turned left into a street along -x, which goes
// straight on from the east. What trails it comes round the corner from the lane that turns left, on an avenue the one
// by the centre line; what came the other way has met the bus already. So the sweeps cover the whole road that the bus
// came along, and not only the one that goes straight on.
TEST_F(EngineTest, TheTrimmersOfARoadFollowItBackRoundTheCornerThatLeadsIntoIt) {
    for (const RoadKind kind : {RoadKind::Street, RoadKind::Avenue}) {
        const RoadClass& road = roadClass(kind);
        const float x = road.laneOffset(road.lanes - 1);
        TileFeatures features;
        features.lanes = {roadLane({{x, 0, -400}, {x, 0, -200}, {x, 0, 0}}, {1}),
                          roadLane({{x, 0, 0}, {x - 3, 0, 7}, {x - 10, 0, 10}}, {2}),
                          roadLane({{x - 10, 0, 10}, {-300, 0, 10}, {-700, 0, 10}}),
                          roadLane({{x + 300, 0, 10}, {x + 10, 0, 10}}, {4}),
                          roadLane({{x + 10, 0, 10}, {x - 10, 0, 10}}, {2})};
        features.lanes[0].road = features.lanes[1].road = kind;
        features.lanes[0].fromKerb = features.lanes[1].fromKerb = road.lanes - 1;
        features.lanes[1].turn = Turn::Left;
        features.lanes[4].turn = Turn::Straight;
        Object& root = Object::create("Traffic");
        buildWhole([&] { addJunctionRules(root, features); });

        int behindTheCorner = 0;
        for (const auto& trimmer : findComponents<respeitoBusJogador>()) {
            if (distance(trimmer->object().position(), features.lanes[2].path.at(90).position) > 1) continue;
            for (const auto& box : sweeps(trimmer->objBloqueios)) {
                const Vec3 middle = box->object().position();
                if (middle.z > 0) continue;
                ++behindTheCorner;
                // 90 to 400 m back along the road, and so 14 m less on the road before the corner.
                EXPECT_NEAR(middle.x, 0, 0.01f) << road.name;
                EXPECT_NEAR(box->size().x, 2 * road.lanesEdge() - 1, 0.01f) << road.name;
                EXPECT_LT(middle.z, -20);
                EXPECT_GT(middle.z, -320);
            }
        }
        EXPECT_GT(behindTheCorner, 3) << road.name;
        root.destroyNow();
    }
}

} // namespace
} // namespace vantor
