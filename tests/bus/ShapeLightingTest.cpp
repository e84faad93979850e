/*
 * Checks that lighting a roof from the windows turns its normals upwards without turning the face
 * itself over.
 */
#include "content/buses/model/Shape.h"

#include <gtest/gtest.h>

namespace vantor::coachwork {
namespace {

TEST(ShapeLighting, ARoofLitFromTheWindowsStillShowsItsUnderside) {
    constexpr Vec3 kDown{0, -1, 0};
    Shape roof;
    roof.faces.push_back({{{0, 2, 0}, kDown}, {{1, 2, 0}, kDown}, {{1, 2, 1}, kDown}, {{0, 2, 1}, kDown}});
    const MeshPtr plain = roof.toMesh();
    const MeshPtr lit = roof.litFromWindows().toMesh();
    // The index order decides which side is visible, so it must match even though the normals are
    // reversed.
    EXPECT_EQ(lit->indices, plain->indices) << "the same side is shown";
    for (const Vertex& vertex : lit->vertices) EXPECT_GT(vertex.normal.y, 0.99f);
    for (const Vertex& vertex : plain->vertices) EXPECT_LT(vertex.normal.y, -0.99f);
}

} // namespace
} // namespace vantor::coachwork
