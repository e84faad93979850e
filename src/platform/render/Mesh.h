#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <memory>
#include <vector>

namespace vantor {

struct GpuMesh;

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color32 color; ///< Multiplies the material: tint and baked shading.
};

/// The two bones that move a vertex.
struct BoneWeights {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    std::uint8_t secondShare = 0; ///< 0..255.
};

/// Triangles of a mesh that lie close together, so that a view can leave out those parts of a large mesh that it
/// cannot see.
struct MeshCluster {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds;
};

/// Triangles, clockwise seen from the front. Plain data that any thread can make.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BoneWeights> skin;     ///< Empty, or one for each vertex.
    std::vector<MeshCluster> clusters; ///< Empty, or all the indices in order; see `divideIntoClusters`.

    /// Call after editing a mesh that a renderer already holds.
    void changed();
    const Bounds& bounds() const;
    /// Smooths over shared vertex indices only.
    void recalculateNormals();
    int triangleCount() const { return int(indices.size() / 3); }
    /// For a large mesh that will not change: reorders its triangles into clusters of at most this many, each
    /// close together. The order of the triangles and of the vertices changes, so this is not for blended surfaces.
    void divideIntoClusters(int trianglesEach = 256);

private:
    friend class Device;

    /// Drops the vertices that no triangle uses.
    void numberVerticesInOrderOfUse();

    /// Derived data, which a copy of the mesh must not share.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            hasBounds = uploaded = false;
            return *this;
        }
        Bounds bounds;
        bool hasBounds = false;
        bool uploaded = false;
        std::shared_ptr<GpuMesh> gpu;
    };
    mutable Cache cache_;
};
using MeshPtr = std::shared_ptr<Mesh>;

} // namespace vantor
