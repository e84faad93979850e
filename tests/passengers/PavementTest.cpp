/*
 * Sends one pooled walker and one pooled cyclist along chains of waypoints and checks that both
 * come back to their pools, by walking to the end or by being dismissed on the way. The pools are
 * static members of Traffic, so a test fills them first, lays a chain, and then spawns both people
 * onto it. After that it advances the engine and reads the pool sizes: 0 means the person is out,
 * 1 that they are back.
 */
#include "bus/QENControlesBus.h"
#include "content/people/People.h"
#include "passengers/Passageiros.h"
#include "passengers/walkers/PavementWalkers.h"
#include "passengers/walkers/WaiPointPeds.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/pools/PooledPeople.h"

namespace vantor {
namespace {

using PavementTest = EngineTest;

// Lays four nodes at 0, 5, 10 and 100 % of the way and returns the first, where people are to
// start. Over a length of 30 they stand at 0, 1.5, 3 and 30.
Ref<Object> addChain(Vec3 from, Vec3 to) {
    Ref<Object> first;
    buildWhole([&] {
        Object& chain = Object::create("pavement");
        chain.add<AutoNextWaypointsPeds>();
        for (const float share : {0.0f, 0.05f, 0.1f, 1.0f})
            chain.addChild("node", lerp(from, to, share)).add<WaiPointPeds>();
        first = chain.child(0);
    });
    return first;
}

/// Pools of one walker and one cyclist.
void poolOneOfEach() {
    registerPeople();
    Traffic::maxPeds = Traffic::maxCiclistas = 1;
    Traffic::CreateRandomPeoplePool();
    Traffic::CreateRandomCiclistasPool();
}

/// Sends the pooled walker and cyclist along the chain that starts at `start`.
void spawnOneOfEach(const Ref<Object>& start) {
    Traffic::QENSpawnPedAgora({}, {}, start);
    Traffic::QENSpawnCiclistaAgora({}, {}, start);
}

TEST_F(PavementTest, WalkersCrossIntoTheNextChainAndReturnToTheirPoolsAtItsEnd) {
    poolOneOfEach();
    const Ref<Object> start = addChain({0, 0, 0}, {0, 0, 30});
    addChain({1, 0, 30}, {30, 0, 30});
    spawnOneOfEach(start);
    engine.advance(8);
    EXPECT_EQ(Traffic::poolCiclistas.size(), 0);
    // Moves the origin while both are under way, so they have to find the rest of their path in
    // the shifted world.
    Scenes::shiftOrigin({400, 0, 0});
    engine.advance(45);
    EXPECT_EQ(Traffic::poolPeople.size(), 0);
    EXPECT_EQ(Traffic::poolCiclistas.size(), 1);
    engine.advance(40);
    EXPECT_EQ(Traffic::poolPeople.size(), 1);
}

TEST_F(PavementTest, ADespawnVolumeSendsEachWalkerToItsPoolAndLeavesRidersAlone) {
    poolOneOfEach();
    const Ref<Object> start = addChain({0, 0, 0}, {0, 0, 30});
    spawnOneOfEach(start);
    const Ref<Object> waiting = Traffic::ReturnRandomPeople();
    const Ref<Object> riding = Traffic::ReturnRandomPeople();
    // Having a bus set is what makes this person a rider, whom dismissPerson must leave alone.
    riding->get<Passageiros>()->scriptDoMeuBusaoQueTou = Object::create("Bus").add<QENControlesBus>();
    ASSERT_EQ(Traffic::poolPeople.size() + Traffic::poolCiclistas.size(), 0);

    for (const auto& person : findAllTagged(Traffic::strTagPeds)) dismissPerson(*person);
    dismissPerson(*waiting);
    dismissPerson(*riding);
    engine.advance(0.1f);
    // The person who was waiting is destroyed instead of pooled, so each pool gets back just its
    // own one.
    EXPECT_EQ(Traffic::poolPeople.size(), 1);
    EXPECT_EQ(Traffic::poolCiclistas.size(), 1);
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(riding);
}

} // namespace
} // namespace vantor
