/*
 * Builds a flat grid and makes it a collision mesh.
 */
#include "support/Ground.h"

namespace vantor {

MeshCollider& addGround(float size, Vec3 center, int cells) {
    Mesh mesh;
    const auto side = std::uint32_t(cells + 1);
    for (std::uint32_t i = 0; i < side * side; ++i) {
        mesh.vertices.push_back(
            {.position = (Vec3(i % side, 0, i / side) / float(cells) - Vec3(0.5f, 0, 0.5f)) * size});
        // Vertices of the first row and column close no cell. With one cell, vertex 3 adds 0, 2, 3
        // and 0, 3, 1.
        if (i % side == 0 || i < side) continue;
        mesh.indices.insert(mesh.indices.end(), {i - side - 1, i - 1, i, i - side - 1, i, i - side});
    }
    Object& ground = Object::create("ground");
    ground.setPosition(center);
    return addMeshCollider(ground, makeCollisionMesh(mesh));
}

} // namespace vantor
