/*
 * Walks an agent over a small navigation mesh and checks its path, its stops and its refusals. The
 * fixture builds the ground and the walker, and the tests then set a destination and advance time.
 * Positions are read in the ground's own space once the origin has shifted, because world
 * coordinates no longer match the layout.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

void addSlab(Mesh& mesh, Vec2 low, Vec2 high, float y) {
    // Indices count from the vertices already present, so several slabs can share one mesh.
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Vec2& corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)})
        mesh.vertices.push_back({.position = {corner.x, y, corner.y}});
    for (const std::uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
}

/// A 30 m square with a counter across most of its middle, and a raised pavement along its far side.
class Navigation : public EngineTest {
protected:
    Navigation() {
        Mesh square;
        addSlab(square, {0, 0}, {30, 22}, 0);
        addSlab(square, {0, 22}, {30, 30}, 0.2f);
        // The counter covers x from 0 to 24 and leaves a 6 m gap at the far end; the way from z =
        // 5 to z = 26 leads through it.
        addSlab(square, {0, 14}, {24, 16}, 1);
        ground.add<NavSurface>().mesh = std::make_shared<NavMesh>(square);
        walker.setPosition({5, 0, 5});
    }

    // These members are initialised before the constructor's body runs, so it can already use
    // them.
    Object& ground = Object::create("square");
    Object& walker = Object::create("walker");
    NavAgent& agent = walker.add<NavAgent>();
};

TEST_F(Navigation, AnAgentWalksRoundAnObstacleThroughAnOriginShift) {
    ASSERT_TRUE(agent.setDestination({5, 0, 26}));
    engine.advance(5);
    EXPECT_NEAR(length(agent.velocity()), agent.speed, 0.01f);
    EXPECT_LT(angleBetween(walker.forward(), agent.velocity()), 1);

    Scenes::shiftOrigin({-700, 10, 400});
    float widest = 0;
    // Gives up after 60 seconds, so an agent that is stuck fails the checks below and does not
    // hang the test.
    for (int i = 0; i < 60 && agent.hasPath(); ++i) {
        engine.advance(1);
        widest = std::max(widest, ground.toLocalPoint(walker.position()).x);
    }
    frames(1);
    // Beyond 24 it has passed the open end of the counter and not gone through it.
    EXPECT_GT(widest, 24);
    // The destination was given at height 0, but the pavement there lies at 0.2.
    EXPECT_LT(distance(ground.toLocalPoint(walker.position()), {5, 0.2f, 26}), 0.12f);
    EXPECT_EQ(agent.velocity(), Vec3());
}

TEST_F(Navigation, AStoppedAgentKeepsItsPathUntilItsGroundGoes) {
    agent.setDestination({25, 0, 5});
    agent.isStopped = true;
    engine.advance(1);
    EXPECT_EQ(walker.position(), Vec3(5, 0, 5));
    agent.isStopped = false;
    engine.advance(2);
    EXPECT_GT(walker.position().x, 7);
    ground.destroy();
    frames(3);
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(Navigation, RequestsOffTheMeshFailQuietly) {
    EXPECT_FALSE(agent.setDestination({200, 0, 200}));
    EXPECT_FALSE(agent.setDestination(Vec3(NAN)));
    // The goal is on the mesh this time, but the walker itself stands too far off it to start.
    walker.setPosition({-5, 0, 5});
    EXPECT_FALSE(agent.setDestination({5, 0, 5}));
    EXPECT_FALSE(NavSurface::nearest({-5, 0, 5}, 4));
    // The nearest point lies 5.2 to 6 m away, out of reach of the search within 4 m but not of the
    // one within 8.
    EXPECT_NEAR(NavSurface::nearest({-5, 0, 5}, 8)->point.x, 0.6f, 0.4f);
    EXPECT_FALSE(NavMesh(Mesh()).nearestPoint({}, 100));
}

} // namespace
} // namespace vantor
