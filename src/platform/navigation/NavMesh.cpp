/*
 * Answers nearest-point and path requests through Detour. The constructor bakes the mesh and
 * attaches a query to it; if either step fails, query_ stays null and nearestSpot() refuses
 * everything. Both public requests begin with nearestSpot(), so that one check covers them.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavMeshBaking.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace vantor {
namespace {

// Limits how far a search can spread; when the nodes run out, Detour gives the best partial path.
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512; // Polygons, and corners.

} // namespace

NavMesh::NavMesh(const Mesh& geometry, const NavMeshSettings& settings) : mesh_(bakeNavMesh(geometry, settings)) {
    if (!mesh_) return;
    query_ = std::make_unique<dtNavMeshQuery>();
    if (dtStatusFailed(query_->init(mesh_.get(), kSearchNodes))) query_.reset();
}

// Defined here because the header only declares the Detour types, and deleting them needs their
// full definitions.
NavMesh::~NavMesh() = default;

std::optional<NavMesh::Spot> NavMesh::nearestSpot(Vec3 point, float radius) const {
    // The negated test also refuses a NaN radius.
    if (!query_ || !isFinite(point) || !(radius > 0)) return {};
    const dtQueryFilter anyPolygon;
    const Vec3 reach(std::min(radius, 1e5f));
    Spot spot{};
    query_->findNearestPoly(&point.x, &reach.x, &anyPolygon, &spot.polygon, &spot.point.x);
    // Detour searches a box, whose corners lie beyond the radius: with radius 1, a spot 0.9 off on
    // two axes is 1.27 away and refused. Polygon 0 means nothing was found.
    if (spot.polygon == 0 || distance(spot.point, point) > radius) return {};
    return spot;
}

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, float radius) const {
    const auto spot = nearestSpot(point, radius);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::findPath(Vec3 from, Vec3 to, float goalRadius) const {
    const auto start = nearestSpot(from, kFooting);
    const auto goal = nearestSpot(to, goalRadius);
    if (!start || !goal) return {};

    const dtQueryFilter anyPolygon;
    dtPolyRef polygons[kLongestPath];
    int polygonCount = 0;
    query_->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &anyPolygon, polygons,
                     &polygonCount, kLongestPath);
    if (polygonCount == 0) return {};

    std::vector<Vec3> corners(kLongestPath);
    int cornerCount = 0;
    // Pulls the polygon corridor tight into corners, start and end included. If the corridor stops
    // short of the goal, the end is moved onto its last polygon.
    query_->findStraightPath(&start->point.x, &goal->point.x, polygons, polygonCount, &corners[0].x, nullptr, nullptr,
                             &cornerCount, kLongestPath);
    return {corners.begin(), corners.begin() + cornerCount};
}

} // namespace vantor
