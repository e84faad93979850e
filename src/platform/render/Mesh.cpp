/*
 * Looks after the data derived from a mesh's vertices and indices: its bounds, normals and
 * clusters. Clustering sorts the triangles by place, cuts the index list into ranges with a box
 * each, and then renumbers the vertices to match. Bounds are cached, so whoever edits the public
 * lists has to call changed().
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <span>

namespace vantor {

namespace {

// Stands for a whole triangle while sorting: its centre, and its number in the old index list.
struct Corner {
    Vec3 middle;
    std::uint32_t triangle;
};

/// Halves the triangles across the longest side of their middles' box until each share is small enough, so that
/// neighbouring clusters also lie close together.
void divide(std::span<Corner> triangles, std::size_t each, std::vector<std::span<Corner>>& shares) {
    // The limit must be at least 1, or a single triangle would be divided for ever. With a limit
    // of 256, 600 triangles become two shares of 300 and then four of 150.
    if (triangles.size() <= each) {
        shares.push_back(triangles);
        return;
    }
    Bounds box{triangles[0].middle, triangles[0].middle};
    for (const Corner& triangle : triangles) box.include(triangle.middle);
    const Vec3 size = box.size();
    // A box of 10 x 2 x 6 is cut across x. Of equal sides the earlier axis wins.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const auto half = triangles.begin() + std::ptrdiff_t(triangles.size() / 2);
    // Puts the lower half before the middle without sorting either half, which is all that the cut
    // needs. It reorders the caller's array in place, so the spans in the shares stay valid.
    std::ranges::nth_element(triangles, half, {}, [axis](const Corner& triangle) { return triangle.middle[axis]; });
    divide({triangles.begin(), half}, each, shares);
    divide({half, triangles.end()}, each, shares);
}

} // namespace

// Clusters go too, since their boxes and the order of the indices may no longer fit the edited
// mesh.
void Mesh::changed() {
    cache_.hasBounds = cache_.uploaded = false;
    clusters.clear();
}

void Mesh::divideIntoClusters(int trianglesEach) {
    clusters.clear();
    // A limit of 0 or less counts as 1. A mesh with fewer than two full clusters' triangles stays
    // whole: with 256 each, that is under 512.
    const auto each = std::size_t(std::max(trianglesEach, 1));
    // Bones would carry triangles out of their cluster's bounds.
    if (!skin.empty() || indices.size() % 3 != 0 || std::size_t(triangleCount()) < 2 * each) return;
    std::vector<Corner> triangles(indices.size() / 3);
    for (std::uint32_t t = 0; t < triangles.size(); ++t) {
        const Vec3 sum = vertices[indices[3 * t]].position + vertices[indices[3 * t + 1]].position +
                         vertices[indices[3 * t + 2]].position;
        triangles[t] = {sum / 3.0f, t};
    }
    std::vector<std::span<Corner>> shares;
    divide(triangles, each, shares);

    std::vector<std::uint32_t> sorted;
    sorted.reserve(indices.size());
    for (const std::span<Corner>& share : shares) {
        MeshCluster& cluster = clusters.emplace_back();
        // Each cluster starts where the one before ended, so together they cover the new index
        // list without gaps.
        cluster.firstIndex = std::uint32_t(sorted.size());
        cluster.bounds = {vertices[indices[3 * share[0].triangle]].position,
                          vertices[indices[3 * share[0].triangle]].position};
        for (const Corner& triangle : share) {
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t index = indices[3 * triangle.triangle + corner];
                sorted.push_back(index);
                cluster.bounds.include(vertices[index].position);
            }
        }
        cluster.indexCount = std::uint32_t(sorted.size()) - cluster.firstIndex;
    }
    indices = std::move(sorted);
    numberVerticesInOrderOfUse();
    // Calling changed() here would throw away the clusters just made.
    cache_.uploaded = false;
}

// A software rasteriser shades each vertex of a draw once only while the draw's indices stay close together, so the
// vertices of a cluster are made to follow each other.
void Mesh::numberVerticesInOrderOfUse() {
    // Old indices 7, 2, 7, 5 become 0, 1, 0, 2. The skin is not reordered along, so this must not
    // run on a mesh that has one.
    constexpr std::uint32_t kUnused = ~0u;
    std::vector<std::uint32_t> renumbered(vertices.size(), kUnused);
    std::vector<Vertex> ordered;
    ordered.reserve(vertices.size());
    for (std::uint32_t& index : indices) {
        if (renumbered[index] == kUnused) {
            renumbered[index] = std::uint32_t(ordered.size());
            ordered.push_back(vertices[index]);
        }
        index = renumbered[index];
    }
    vertices = std::move(ordered);
}

// Measured at the first call and then kept until changed(). A box starts at a real vertex, so that
// it does not reach out to the origin.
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
        // Left at its full length, which is twice the triangle's area, so that large triangles
        // weigh more in the shared normal.
        const Vec3 areaNormal =
            cross(corners[1]->position - corners[0]->position, corners[2]->position - corners[0]->position);
        for (Vertex* corner : corners) corner->normal += areaNormal;
    }
    for (Vertex& vertex : vertices) {
        vertex.normal = normalized(vertex.normal);
        // Vertices without a triangle, or whose triangles cancel out or have no area, point up.
        if (vertex.normal == Vec3(0)) vertex.normal = kUp;
    }
    changed();
}

} // namespace vantor
