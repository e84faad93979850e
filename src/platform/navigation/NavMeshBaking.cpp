/*
 * Turns triangles into a Detour mesh in three stages that must run in order. rasterise() voxelises
 * the geometry and keeps the floor where an agent fits, findPolygons() shrinks that floor and
 * outlines it as polygons, and toDetour() packs them into one tile. The stages pass their results
 * on through the members of Baking, and bakeNavMesh() gives null as soon as one fails.
 */
#include "platform/navigation/NavMeshBaking.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace vantor {
namespace {

constexpr float kMostCells = 1e6f; // It bounds the memory and the time of a build.
constexpr float kCellHeight = 0.05f;
// Smaller isolated patches are dropped. At 0.25 m a cell, 16 cells are 1 m2.
constexpr int kSmallestIsland = 16; // Cells.
// Regions below this size are merged into a neighbour where possible; at 0.25 m a cell, that is 25
// m2.
constexpr int kSmallestRegion = 400;
constexpr float kOutlineError = 1.3f; // Cells.
constexpr int kLongestEdge = 64;      // Cells.
// Spacing of the height samples, 2 m at 0.25 m a cell.
constexpr float kHeightSampleCells = 8;

// Makes Recast's own free function the deleter. Being part of the type, it needs no storage in the
// pointer.
template <class T, void (*Free)(T*)> struct Freer {
    void operator()(T* item) const { Free(item); }
};
template <class T, void (*Free)(T*)> using Owned = std::unique_ptr<T, Freer<T, Free>>;

/// One run of Recast's stages. Each gives whether it worked.
class Baking {
public:
    Baking(const Mesh& geometry, const NavMeshSettings& settings);

    bool rasterise();
    bool findPolygons();
    std::unique_ptr<dtNavMesh> toDetour();

private:
    // Only a reference, so the settings must outlive the baking.
    const NavMeshSettings& settings_;
    std::vector<Vec3> corners_; ///< Three for each triangle.
    Bounds bounds_;
    float cellSize_ = 0;
    rcContext context_{false};
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> floor_{rcAllocCompactHeightfield()};
    Owned<rcPolyMesh, rcFreePolyMesh> polygons_{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> heights_{rcAllocPolyMeshDetail()};
};

Baking::Baking(const Mesh& geometry, const NavMeshSettings& settings)
    : settings_(settings), bounds_(geometry.bounds()) {
    for (const std::uint32_t index : geometry.indices) corners_.push_back(geometry.vertices.at(index).position);
    // Leaves head room above the highest ground; flat geometry would otherwise give a box of no
    // height.
    bounds_.max.y += settings.agentHeight;
    // Cells grow once the area would need more than kMostCells: 2000 m by 2000 m gives sqrt(4e6 /
    // 1e6) = 2 m.
    cellSize_ = std::max({0.05f, settings.cellSize, std::sqrt(bounds_.size().x * bounds_.size().z / kMostCells)});
}

bool Baking::rasterise() {
    const int triangles = int(corners_.size() / 3);
    // Must precede the grid size, which is converted to integers and would be meaningless for
    // infinite bounds.
    if (triangles == 0 || !isFinite(bounds_.size())) return false;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&bounds_.min.x, &bounds_.max.x, cellSize_, &width, &depth);
    const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (width <= 0 || depth <= 0 ||
        !rcCreateHeightfield(&context_, *solid, width, depth, &bounds_.min.x, &bounds_.max.x, cellSize_, kCellHeight)) {
        return false;
    }

    std::vector<unsigned char> areas;
    for (const Vec3* corner = corners_.data(); int(areas.size()) < triangles; corner += 3) {
        // The winding decides which side is up: a floor whose cross product points down measures
        // 180 degrees and is not walkable.
        const float slope = angleBetween(cross(corner[1] - corner[0], corner[2] - corner[0]), kUp);
        areas.push_back(slope <= settings_.maxSlope ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
    // Height rounds up and climb rounds down, so neither promises the agent too much: 1.82 m
    // becomes 37 cells, and a climb of 0.38 m becomes 7.
    const int height = int(std::ceil(settings_.agentHeight / kCellHeight));
    const int climb = int(settings_.maxClimb / kCellHeight);
    if (!rcRasterizeTriangles(&context_, &corners_[0].x, areas.data(), triangles, *solid, climb)) return false;
    // Restores low obstacles that the agent can step onto. It runs before the other two filters,
    // as it could otherwise bring back ledges and low passages that they had ruled out.
    rcFilterLowHangingWalkableObstacles(&context_, climb, *solid);
    rcFilterLedgeSpans(&context_, height, climb, *solid);
    rcFilterWalkableLowHeightSpans(&context_, height, *solid);
    // The compact copy holds what the later stages need, so the solid heightfield can be freed on
    // return.
    return rcBuildCompactHeightfield(&context_, height, climb, *solid, *floor_) && floor_->spanCount > 0;
}

bool Baking::findPolygons() {
    const Owned<rcContourSet, rcFreeContourSet> outlines(rcAllocContourSet());
    // Each call reads what the one before it produced, and && stops at the first failure. The
    // erosion lets the agent be treated as a point: a radius of 0.35 m at 0.25 m a cell is 1.4,
    // rounded up to 2 cells.
    return rcErodeWalkableArea(&context_, int(std::ceil(settings_.agentRadius / cellSize_)), *floor_) &&
           rcBuildDistanceField(&context_, *floor_) &&
           rcBuildRegions(&context_, *floor_, 0, kSmallestIsland, kSmallestRegion) &&
           rcBuildContours(&context_, *floor_, kOutlineError, kLongestEdge, *outlines) &&
           rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *polygons_) && polygons_->npolys > 0 &&
           rcBuildPolyMeshDetail(&context_, *polygons_, *floor_, kHeightSampleCells * cellSize_, kCellHeight,
                                 *heights_);
}

// Call only after both other stages have succeeded, as it reads their polygons and heights
// unchecked.
std::unique_ptr<dtNavMesh> Baking::toDetour() {
    // Detour's filters pass over a polygon that has no flag.
    std::fill_n(polygons_->flags, polygons_->npolys, 1);
    // The braces zero the fields not set below, among them the tile position and the off-mesh
    // links.
    dtNavMeshCreateParams params{};
    params.verts = polygons_->verts;
    params.vertCount = polygons_->nverts;
    params.polys = polygons_->polys;
    params.polyFlags = polygons_->flags;
    params.polyAreas = polygons_->areas;
    params.polyCount = polygons_->npolys;
    params.nvp = polygons_->nvp;
    params.detailMeshes = heights_->meshes;
    params.detailVerts = heights_->verts;
    params.detailVertsCount = heights_->nverts;
    params.detailTris = heights_->tris;
    params.detailTriCount = heights_->ntris;
    params.walkableHeight = settings_.agentHeight;
    params.walkableRadius = settings_.agentRadius;
    params.walkableClimb = settings_.maxClimb;
    // The polygon vertices are stored in whole cells from bmin, so these sizes must equal those
    // used for rasterising, or the mesh would come out at the wrong scale.
    params.cs = cellSize_;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons_->bmin);
    rcVcopy(params.bmax, polygons_->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    auto mesh = std::make_unique<dtNavMesh>();
    // With this flag the mesh takes over the data and frees it later. If init() fails, the data
    // still belongs to this function, hence the dtFree() below.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    dtFree(data);
    return {};
}

} // namespace

std::unique_ptr<dtNavMesh> bakeNavMesh(const Mesh& geometry, const NavMeshSettings& settings) {
    Baking baking(geometry, settings);
    return baking.rasterise() && baking.findPolygons() ? baking.toDetour() : nullptr;
}

} // namespace vantor
