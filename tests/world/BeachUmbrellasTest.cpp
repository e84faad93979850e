#include "world/props/BeachUmbrellas.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "world/WorldTest.h"

namespace vantor {
namespace {

using BeachUmbrellas = WorldTest;

TEST_F(BeachUmbrellas, ThePoolStandsUmbrellasOnTheNearestSpotsOnly) {
    Object& tile = Object::create("Tile");
    tile.setPosition({1000, 0, 0});
    // Along the camera's +z, in the tile's frame: 40 m, 80 m, 120 m and 600 m away.
    tile.add<BeachUmbrellaSpots>().places = {{{-1000, 0, 80}}, {{-1000, 0, 40}}, {{-1000, 0, 600}}, {{-1000, 0, 120}}};
    MeshBuilder pole;
    pole.box({0, 1, 0}, {0.1f, 2, 0.1f});
    auto& pool = make<BeachUmbrellaPool>([&](BeachUmbrellaPool& pool) {
        pool.looks = {pole.finish()};
        pool.most = 2;
        pool.renderer = addRenderer(pool.object(), std::make_shared<Mesh>(), nullptr);
    });
    const auto standing = [&]() -> std::pair<float, float> {
        if (!pool.renderer->enabled()) return {};
        const Bounds& bounds = pool.renderer->mesh()->bounds();
        return {std::round(bounds.min.z), std::round(bounds.max.z)};
    };
    engine.advance(0.5f);
    EXPECT_EQ(standing(), std::pair(40.0f, 80.0f));

    camera->setPosition({0, 0, 100});
    engine.advance(1);
    EXPECT_EQ(standing(), std::pair(80.0f, 120.0f));

    // Close behind the eye, as one that the bus has run into may be, it comes before those far ahead.
    tile.get<BeachUmbrellaSpots>()->places = {
        {{-1000, 0, 150}}, {{-1000, 0, 80}}, {{-1000, 0, 170}}, {{-1000, 0, 130}}};
    engine.advance(1);
    EXPECT_EQ(standing(), std::pair(80.0f, 130.0f));
    // More round the eye than the pool holds: the nearest of them.
    tile.get<BeachUmbrellaSpots>()->places = {
        {{-1000, 0, 125}}, {{-1000, 0, 110}}, {{-1000, 0, 200}}, {{-1000, 0, 95}}};
    engine.advance(1);
    EXPECT_EQ(standing(), std::pair(95.0f, 110.0f));

    camera->setPosition({0, 0, 5000});
    engine.advance(1);
    EXPECT_EQ(standing(), std::pair(0.0f, 0.0f)) << "nothing within reach is drawn";
}

} // namespace
} // namespace vantor
