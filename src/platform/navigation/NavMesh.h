#pragma once

#include "platform/render/Mesh.h"

#include <optional>

class dtNavMesh;
class dtNavMeshQuery;

namespace vantor {

/// Who the mesh is made for, in metres and degrees.
struct NavMeshSettings {
    float agentRadius = 0.35f;
    float agentHeight = 1.8f;
    float maxClimb = 0.35f;
    float maxSlope = 45;
    float cellSize = 0.25f; ///< Finer is slower to build; a very large area gets coarser cells.
};

/// Where people can walk on some geometry, in that geometry's space. Slow to build, so build it on the worker thread;
/// ask it on the main thread only.
class NavMesh {
public:
    /// Geometry with nowhere to stand gives a mesh on which every request fails.
    explicit NavMesh(const Mesh& geometry, const NavMeshSettings& settings = {});
    ~NavMesh();

    std::optional<Vec3> nearestPoint(Vec3 point, float radius) const;
    /// The corners to walk through, up to the reachable point nearest to `to`. Empty when `from` is off the mesh or
    /// `to` is farther from it than `goalRadius`.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to, float goalRadius) const;

    /// How far from the mesh someone may be and still count as on it.
    static constexpr float kFooting = 1;

private:
    struct Spot {
        std::uint32_t polygon;
        Vec3 point;
    };
    std::optional<Spot> nearestSpot(Vec3 point, float radius) const;

    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
};
using NavMeshPtr = std::shared_ptr<const NavMesh>;

} // namespace vantor
