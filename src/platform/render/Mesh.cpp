#include "platform/render/Mesh.h"

namespace vantor {

void Mesh::changed() { cache_.hasBounds = cache_.uploaded = false; }

const Bounds& Mesh::bounds() const {
    if (cache_.hasBounds) return cache_.bounds;
    Bounds box = vertices.empty() ? Bounds() : Bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) box.include(vertex.position);
    cache_.bounds = box;
    cache_.hasBounds = true;
    return cache_.bounds;
}

void Mesh::recalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex* corners[] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
        const Vec3 areaNormal =
            cross(corners[1]->position - corners[0]->position, corners[2]->position - corners[0]->position);
        for (Vertex* corner : corners) corner->normal += areaNormal;
    }
    for (Vertex& vertex : vertices) {
        vertex.normal = normalized(vertex.normal);
        if (vertex.normal == Vec3(0)) vertex.normal = kUp;
    }
    changed();
}

} // namespace vantor
