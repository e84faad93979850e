/*
 * Pins down the conventions that other code leans on: the order and sign of Euler angles, rounding
 * at the edges, half-open random ranges, and the winding of generated solids. Rotations are
 * compared by their effect, since different angles can describe the same one.
 */
#include "platform/geometry/MeshBuilder.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>
#include <set>

namespace vantor {
namespace {

TEST(Euler, AppliesZThenXThenYAndRoundTripsAtThePoles) {
    EXPECT_LT(distance(fromEuler({0, 90, 0}) * kForward, kRight), 1e-6f) << "positive yaw turns right";
    EXPECT_LT(distance(fromEuler({90, 0, 0}) * kForward, -kUp), 1e-6f) << "positive pitch looks down";
    // Roll takes right to up, pitch takes up to forward and yaw takes forward back to right;
    // another order would end elsewhere.
    EXPECT_LT(distance(fromEuler({90, 90, 90}) * kRight, kRight), 1e-6f);

    for (Vec3 angles :
         {Vec3(10, 200, 350), Vec3(-90, 0, 0), Vec3(-90, 30, 45), Vec3(90, 10, 80), Vec3(-89.9f, 5, 170)}) {
        const Vec3 back = toEuler(fromEuler(angles));
        // At a pitch of 90 or -90 degrees yaw and roll turn about the same line, so the angles may
        // come back different while the rotation is the same.
        EXPECT_LT(angleBetween(fromEuler(back), fromEuler(angles)), 0.01f);
        EXPECT_TRUE(all(greaterThanEqual(back, Vec3(0))) && all(lessThan(back, Vec3(360))));
    }
    EXPECT_LT(distance(toEuler(fromEuler({-90, 0, 0})), Vec3(270, 0, 0)), 1e-3f);
}

TEST(Numbers, EdgesAreDefined) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(roundToInt(2.5f), 2);
    EXPECT_EQ(roundToInt(3.5f), 4);
    EXPECT_EQ(truncateToInt(INFINITY), std::numeric_limits<int>::max());
    EXPECT_EQ(truncateToInt(NAN), 0);
    EXPECT_EQ(normalized(Vec3(0)), Vec3(0));
    EXPECT_LT(distance(lookRotation(kUp) * kForward, kUp), 1e-6f);

    Rng rng(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(rng.range(-1, 2));
    // The upper bound of 2 is never drawn.
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
}

TEST(MeshBuilder, EverySolidFacesOutwardsAlsoWhenMirrored) {
    // An L shape: a 2 by 2 square less a 1 by 1 corner has area 3, and extruding it by 2 gives the
    // volume 6.
    const Vec2 concave[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::pair<std::function<void(MeshBuilder&)>, float> solids[] = {
        {[](MeshBuilder& b) {
             b.box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {[](MeshBuilder& b) {
             b.roundedBox({}, {1, 2, 3}, 0.02f);
         },
         6},
        {[](MeshBuilder& b) {
             b.cylinder({}, {2, 0, 0}, 1, 1, 48);
         },
         2 * kPi},
        {[](MeshBuilder& b) {
             b.ellipsoid({}, {1, 1, 3}, 48, 32);
         },
         4 * kPi},
        {[&](MeshBuilder& b) { b.extrude(concave, 0, 2); }, 6},
    };
    for (const auto& [add, expectedVolume] : solids) {
        for (float mirror : {1.0f, -1.0f}) {
            MeshBuilder builder;
            // Mirroring one axis reverses the winding of a triangle, which the builder has to
            // undo.
            builder.transform = composeMatrix({}, {}, {mirror, 1, 1});
            add(builder);
            const MeshPtr mesh = builder.finish();
            float volume = 0;
            for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
                const auto at = [&](int corner) { return mesh->vertices[mesh->indices[i + corner]]; };
                const Vec3 face = cross(at(1).position - at(0).position, at(2).position - at(0).position);
                EXPECT_GE(dot(face, at(0).normal), -1e-6f);
                // Adds the signed volume of the tetrahedron between the origin and the triangle.
                // Faces wound inwards count negative, so a solid turned inside out would give the
                // negative volume.
                volume += dot(at(0).position, face) / 6;
            }
            // The slack covers flat facets and rounded edges.
            EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.02f);
        }
    }
}

} // namespace
} // namespace vantor
