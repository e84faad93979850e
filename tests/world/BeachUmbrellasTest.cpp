#include "world/props/BeachUmbrellas.h"
#include "world/WorldTest.h"

namespace vantor {
namespace {

using BeachUmbrellas = WorldTest;

TEST_F(BeachUmbrellas, ThePoolFillsTheNearestSpotsAndLeavesStandingUmbrellasWhereTheyAre) {
    Object& tile = Object::create("Tile");
    tile.setPosition({1000, 0, 0});
    // Along the camera's +z, from the tile's frame: 40 m, 80 m, 120 m and 600 m away.
    tile.add<BeachUmbrellaSpots>().places = {{{-1000, 0, 80}}, {{-1000, 0, 40}}, {{-1000, 0, 600}}, {{-1000, 0, 120}}};
    auto& pool = make<BeachUmbrellaPool>([](BeachUmbrellaPool& pool) {
        for (int i = 0; i < 2; ++i) pool.umbrellas.emplace_back(Object::create("Umbrella"));
    });
    const auto standing = [&] {
        std::vector<float> at;
        for (const Ref<Object>& umbrella : pool.umbrellas)
            if (umbrella->activeSelf()) at.push_back(umbrella->position().z);
        std::ranges::sort(at);
        return at;
    };
    engine.advance(0.5f);
    EXPECT_EQ(standing(), (std::vector<float>{40, 80}));

    const Ref<Object> atEighty = pool.umbrellas[pool.umbrellas[0]->position().z == 80 ? 0 : 1];
    camera->setPosition({0, 0, 100});
    engine.advance(1);
    EXPECT_EQ(standing(), (std::vector<float>{80, 120}));
    EXPECT_EQ(atEighty->position().z, 80) << "an umbrella that is still wanted does not jump";

    camera->setPosition({0, 0, 5000});
    engine.advance(1);
    EXPECT_TRUE(standing().empty()) << "nothing within reach";
}

} // namespace
} // namespace vantor
