#include "support/Ground.h"

namespace vantor {

MeshCollider& addGround(float size, Vec3 center) {
    Mesh mesh;
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        mesh.vertices.push_back({.position = corner * (size / 2)});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    Object& ground = Object::create("ground");
    ground.setPosition(center);
    return addMeshCollider(ground, makeCollisionMesh(mesh));
}

} // namespace vantor
