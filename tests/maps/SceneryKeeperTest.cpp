#include "content/maps/scenery/SceneryKeeper.h"
#include "content/maps/MapPlan.h"
#include "platform/render/Camera.h"
#include "platform/render/Terrain.h"
#include "platform/scene/Object.h"
#include "support/EngineTest.h"
#include "world/tiles/SceneryWake.h"

#include <algorithm>
#include <future>
#include <thread>

namespace vantor {
namespace {

/// A tile far out of sight, whose scenery is made again only when the test lets it: so the test can tell a frame
/// that waits for the work from one that goes on beside it.
class SceneryKeeperOnTheWallClock : public EngineTest {
protected:
    SceneryKeeperOnTheWallClock() : EngineTest({.virtualClock = false}) {
        Object& camera = Object::create("camera");
        camera.setPosition({0, 0, -20000});
        camera.setTag(kMainCameraTag);
        camera.add<Camera>();
        const auto& maps = mapDescriptions();
        const MapPlanPtr plan = mapPlanOf(*std::ranges::find(maps, "empty-test", &MapDescription::id));
        keeper.remake = [plan, made = made.get_future().share()] {
            made.wait();
            return makeScenery(*plan, false, {});
        };
    }
    ~SceneryKeeperOnTheWallClock() override { SceneryWake::expect({}); }

    bool placed() { return bool(land.findChild(FinishedScenery::kChunks)); }

    Object& land = Object::create("Scenery");
    Terrain& ground = land.add<Terrain>(); ///< Draws the chunks.
    SceneryKeeper& keeper = land.add<SceneryKeeper>();
    std::promise<void> made;
};

TEST_F(SceneryKeeperOnTheWallClock, AnAnnouncedJumpWaitsForTheSceneryWithoutStallingAFrame) {
    frames(3);
    EXPECT_TRUE(SceneryWake::ready()) << "nothing was expected anywhere";

    SceneryWake::expect(land.position());
    frames(5); // Each of them would hang, were the keeper to wait for its work.
    EXPECT_FALSE(SceneryWake::ready());
    EXPECT_FALSE(placed());

    made.set_value();
    for (int frame = 0; frame < 2000 && !SceneryWake::ready(); ++frame) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(SceneryWake::ready());
    EXPECT_TRUE(placed());

    // Still far from the camera, it stays while the place is expected, and sleeps once it is not.
    frames(2);
    EXPECT_TRUE(placed());
    SceneryWake::expect({});
    frames(2);
    EXPECT_FALSE(placed());
}

} // namespace
} // namespace vantor
