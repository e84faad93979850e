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

/// Triangles, clockwise seen from the front. Plain data that any thread can make.
class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BoneWeights> skin; ///< Empty, or one for each vertex.

    /// Call after editing a mesh that a renderer already holds.
    void changed();
    const Bounds& bounds() const;
    /// Smooths over shared vertex indices only.
    void recalculateNormals();
    int triangleCount() const { return int(indices.size() / 3); }

private:
    friend class Device;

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
