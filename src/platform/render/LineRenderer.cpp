/*
 * Turns a line into a flat mesh with two vertices a point and two triangles between neighbours.
 */
#include "platform/render/LineRenderer.h"

namespace vantor {

void LineRenderer::setPoints(const std::vector<Vec3>& worldPoints, float width) {
    auto ribbon = std::make_shared<Mesh>();
    const auto count = std::uint32_t(worldPoints.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec3 point = worldPoints[i];
        // At either end the neighbour is the point itself, so that direction has no length and the
        // other one alone sets the side. Elsewhere their sum gives the side halfway through the
        // bend.
        const Vec3 arriving = normalized(point - worldPoints[i == 0 ? 0 : i - 1]);
        const Vec3 leaving = normalized(worldPoints[std::min(i + 1, count - 1)] - point);
        const Vec3 side = normalized(cross(kUp, arriving + leaving)) * (width / 2);
        ribbon->vertices.push_back({object().toLocalPoint(point - side), kUp, {0, float(i)}});
        ribbon->vertices.push_back({object().toLocalPoint(point + side), kUp, {1, float(i)}});
        if (i == 0) continue;
        // Joins this pair of vertices to the one before: for i = 2 the triangles are 2, 4, 5 and
        // 2, 5, 3.
        for (std::uint32_t corner : {0, 2, 3, 0, 3, 1}) ribbon->indices.push_back(2 * (i - 1) + corner);
    }
    castShadows = false;
    setMesh(std::move(ribbon));
}

} // namespace vantor
