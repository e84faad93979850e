/*
 * Puts rays, overlaps and character moves to the physics world and compares the answers with
 * distances worked out by hand from plain shapes. The ray and overlap tests read an answer
 * directly, while the last one drives a controller frame by frame and looks at where it ends up.
 */
#include "PhysicsTest.h"

#include "platform/physics/CharacterController.h"

namespace vantor {
namespace {

using Queries = EngineTest;

TEST_F(Queries, RaysMeasureEveryShapeWhereItWasJustPut) {
    const struct {
        std::function<void(Object&)> add;
        float halfDepth;
    } cases[] = {
        {[](Object& o) {
             addBox(o, {1, 1, 3});
         },
         3},
        {[](Object& o) { addSphereTrigger(o, 2); }, 4},
        {[](Object& o) { o.add<CapsuleCollider>(); }, 1},
        {[](Object& o) {
             o.add<CapsuleCollider>(), o.setEuler({90, 0, 0});
         },
         2},
        {[](Object& o) {
             addMeshCollider(o, addGround(1, {0, -99, 0}).mesh()), o.setEuler({-90, 0, 0});
         },
         0},
    };
    for (const auto& each : cases) {
        Object& parent = objectAt({0, 0, 5});
        each.add(parent.addChild("shape"));
        frames(2);
        // The parent is scaled and moved after the last frame, so the ray must find a pose that no
        // step has seen yet. Doubled, the box of depth 3 reaches 3 to either side of z = 20, and
        // its face is met at 17.
        parent.setLocalScale(Vec3(2));
        parent.setPosition({0, 0, 20});
        // The direction has a length of 7, yet the distance comes back in world units and not in
        // multiples of it.
        const auto hit = Physics::raycast({{}, {0, 0, 7}}, INFINITY);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 20 - each.halfDepth, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
        EXPECT_FALSE(Physics::raycast({}, 19.9f - each.halfDepth));
        parent.destroyNow();
    }
}

TEST_F(Queries, RaysSkipLayerTwoAndWhatHoldsTheirOriginButOverlapsDoNot) {
    Collider& around = addBox(objectAt({}), Vec3(2));
    Collider& wall = addBox(objectAt({0, 0, 9}), Vec3(1));
    Collider& hidden = addBox(objectAt({0, 0, 3}), Vec3(1));
    Collider& zone = addBoxTrigger(objectAt({0, 0, 6}), Vec3(1));
    hidden.object().setLayer(kIgnoreRaysLayer);

    EXPECT_EQ(Physics::raycast({}, 50)->collider.get(), &zone);
    EXPECT_EQ(Physics::raycast({}, 50, kAllLayers)->collider.get(), &hidden);
    EXPECT_EQ(Physics::raycast({}, 50, Physics::kDefaultRayLayers, Physics::Triggers::Ignore)->collider.get(), &wall);
    const auto all = Physics::raycastAll({}, 50, kAllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.back().collider.get(), &wall);
    EXPECT_EQ(Physics::overlapSphere({}, 20), (std::vector<Ref<Collider>>{around, wall, hidden, zone}));
    // The sphere's bounds start at 0.8 and so cut into the box, but its centre is 0.8 * 1.41 =
    // 1.13 from the edge at (1, 1), more than its radius.
    EXPECT_TRUE(Physics::overlapSphere({1.8f, 1.8f, 0}, 1).empty());
    EXPECT_FALSE(Physics::raycast({{}, {}}, 50));
    EXPECT_FALSE(Physics::raycast({Vec3(NAN)}, 50));
}

/// What a vehicle set down in the box would rest on: a wall's triangles, which it meets with its face alone, but not a
/// body or a trigger.
TEST_F(Queries, GroundOverlapsMeetStillSolidsAlone) {
    addGround(6, {0, 0, 10}).object().setEuler({-90, 0, 0}); // An upright wall across the way, at z = 10.
    addCrate({6, 0, 0});
    addBoxTrigger(objectAt({-6, 0, 0}), Vec3(2));
    frames(1);
    const Quat turned = fromEuler({0, 45, 0});
    EXPECT_TRUE(Physics::groundOverlaps({{0, 0, 9}, {}}, Vec3(1.1f)));
    EXPECT_FALSE(Physics::groundOverlaps({{0, 0, 8}, {}}, Vec3(1.1f)));
    // Half extents of 1 reach 1.41 ahead when turned by 45 degrees, to z = 10.21. Unturned they
    // would end at 9.8.
    EXPECT_TRUE(Physics::groundOverlaps({{0, 0, 8.8f}, turned}, Vec3(1))) << "its corner reaches the wall";
    EXPECT_FALSE(Physics::groundOverlaps({{6, 0, 0}, {}}, Vec3(2))) << "a body";
    EXPECT_FALSE(Physics::groundOverlaps({{-6, 0, 0}, {}}, Vec3(2))) << "a trigger";
    EXPECT_FALSE(Physics::groundOverlaps({Vec3(NAN), {}}, Vec3(1)));
}

TEST_F(Queries, ACharacterClimbsAStepSlidesAlongAWallAndIsStoppedByABank) {
    addGround(100);
    addBox(objectAt({0, 0.1f, 4}), {20, 0.2f, 4});
    addBox(objectAt({0, 1, 5}), {20, 2, 0.1f});
    addGround(6, {-30, 0, 3}).object().setEuler({-60, 0, 0});
    const auto walk = [&](Vec3 from, Vec3 velocity) {
        auto& walker = objectAt(from).add<CharacterController>();
        for (int i = 0; i < 240; ++i) {
            frames(1);
            walker.simpleMove(velocity);
        }
        EXPECT_TRUE(walker.isGrounded());
        return walker.object().position();
    };
    // Four seconds at speed 1 give x = 4, where a walker that stuck to the wall would stay near
    // 2.2. The wall's face at z = 4.95 keeps the centre 0.5 away, and the step's top lifts it from
    // 1 to 1.2.
    EXPECT_NEAR(distance(walk({0, 2, 0}, {1, 0, 2}), {4, 1.2f, 4.45f}), 0, 0.05f);
    EXPECT_NEAR(walk({-30, 1, 0}, {0, 0, 2}).y, 1, 0.05f);
}

} // namespace
} // namespace vantor
