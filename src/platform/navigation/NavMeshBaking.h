#pragma once

#include "platform/navigation/NavMesh.h"

namespace vantor {

/// Runs Recast over the triangles. Gives nothing when there is nowhere to stand.
std::unique_ptr<dtNavMesh> bakeNavMesh(const Mesh& geometry, const NavMeshSettings& settings);

} // namespace vantor
