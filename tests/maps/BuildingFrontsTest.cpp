/*
 * Compares two sets of triangles for each kind of building, those that are drawn and those that
 * stop a bus, by casting rays at both. Every kind is built on an empty map with 24 seeds, then
 * scanned from the front and both sides in strips 10 cm apart. For each position of a bus across
 * the way, the nearest hit over its width must not lie noticeably deeper in the solid set than in
 * the drawn one.
 */
#include "content/maps/MapPlan.h"
#include "content/maps/scenery/Buildings.h"
#include "content/maps/scenery/Masonry.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace vantor {
namespace {

struct Triangle {
    Vec3 a, b, c;
};

// Three indices make a triangle, and an incomplete group at the end is left out. Positions are
// taken as they stand in the mesh, with no transform, so meshes that are compared must share one
// frame.
void addTriangles(const Mesh& mesh, std::vector<Triangle>& triangles) {
    const auto at = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) triangles.push_back({at(i), at(i + 1), at(i + 2)});
}

/// How far along the ray the nearest triangle lies, from either side; infinity if none.
float distanceTo(const std::vector<Triangle>& triangles, Vec3 from, Vec3 direction) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& [a, b, c] : triangles) {
        // Solves from + t * direction = a + u * edge1 + v * edge2 by the Möller-Trumbore method.
        // The result t is in lengths of the direction, so it is in metres only if that has unit
        // length.
        const Vec3 edge1 = b - a;
        const Vec3 edge2 = c - a;
        const Vec3 p = cross(direction, edge2);
        const float det = dot(edge1, p);
        // The ray runs parallel to the triangle, or the triangle has no area; dividing by this
        // would give nonsense.
        if (std::abs(det) < 1e-9f) continue;
        const Vec3 s = from - a;
        const float u = dot(s, p) / det;
        const Vec3 q = cross(s, edge1);
        const float v = dot(direction, q) / det;
        const float t = dot(edge2, q) / det;
        // The hit lies within the triangle if u, v and 1 - u - v are all at least zero. The sign
        // of det is not asked, which lets both sides count.
        if (u >= 0 && v >= 0 && u + v <= 1 && t > 0) nearest = std::min(nearest, t);
    }
    return nearest;
}

/// Every kind of building that the rows are made of.
std::vector<const BuildingKind*> allKinds() {
    std::vector<const BuildingKind*> kinds;
    // Kinds can only be had by drawing them, so each roadside and row is drawn from 100 times. The
    // fixed seed gives the same kinds in every run.
    Rng rng(1);
    for (int roadside = 0; roadside < int(Roadside::Industry) + 4; ++roadside)
        for (const bool frontRow : {true, false})
            for (int draw = 0; draw < 100; ++draw)
                if (const BuildingKind* kind = &pickBuilding(Roadside(roadside), frontRow, rng);
                    std::ranges::find(kinds, kind) == kinds.end())
                    kinds.push_back(kind);
    return kinds;
}

/// A bus driven square at a building, from its front or either side, stops at the first of what is drawn at its
/// heights, not at the walls with the eaves or a parapet over its roof.
TEST(BuildingFronts, StopABusWhereTheyAreDrawn) {
    constexpr float kLowest = 0.3f;
    constexpr float kHighest = 3.6f;
    constexpr float kBusWidth = 2.5f;
    constexpr float kStep = 0.1f;
    constexpr float kFewCm = 0.06f;
    const MapPlanPtr plan = mapPlanOf(*std::ranges::find(mapDescriptions(), "empty-test", &MapDescription::id));
    const std::vector<const BuildingKind*> kinds = allKinds();
    EXPECT_GE(kinds.size(), 7u);
    for (const BuildingKind* kind : kinds) {
        for (int seed = 1; seed <= 24; ++seed) {
            Scenery scenery(*plan, false, {0, 0});
            scenery.rng = Rng(std::uint64_t(seed));
            const float ground = scenery.land.height({0, 0});
            // Successive seeds go round the allowed widths: with 3 to 5 bays, seeds 1, 2 and 3
            // give 4, 5 and 3.
            const int bays = kind->fewestBays + seed % (kind->mostBays - kind->fewestBays + 1);
            const Vec2 plot(Masonry::kBay * float(bays), kind->depth);
            Site site(scenery, {{0, ground, 0}, kForward});
            kind->build(site, plot);
            std::vector<Triangle> drawn;
            std::vector<Triangle> solid;
            // What stops a bus comes from the obstacles alone, what is seen from four layers of
            // every chunk, near detail included.
            addTriangles(scenery.solids[size_t(Scenery::Solid::Obstacles)].mesh(), solid);
            for (auto& [cell, chunk] : scenery.chunks)
                for (const Layer layer : {Layer::Props, Layer::Facades, Layer::Roofs, Layer::Signs})
                    for (const Scenery::Layers* layers : {&chunk.layers, &chunk.nearLayers})
                        addTriangles(const_cast<MeshBuilder&>((*layers)[size_t(layer)]).mesh(), drawn);

            // From the front, then from the right and the left: what the nose meets first, strip by strip across.
            struct Approach {
                const char* from;
                Vec3 direction;
                float start; ///< Of the strips, across the way.
                float end;
            };
            for (const auto& [from, direction, start, end] :
                 {Approach{"front", -kForward, -plot.x / 2 - 2, plot.x / 2 + 2},
                  Approach{"right", -kRight, -plot.y - 2, 2}, Approach{"left", kRight, -plot.y - 2, 2}}) {
                std::vector<float> drawnAt;
                std::vector<float> solidAt;
                // The offset moves the rays off round distances from the plot's edge, where one
                // could run exactly along a wall.
                for (float across = start + 0.037f; across < end; across += kStep) {
                    float nearestDrawn = std::numeric_limits<float>::infinity();
                    float nearestSolid = nearestDrawn;
                    // The extra centimetre keeps the top height in spite of rounding in the sums:
                    // 34 heights, from 0.3 to 3.6 m.
                    for (float height = kLowest; height <= kHighest + 0.01f; height += kStep) {
                        // Rays start 40 m out. From the front the strips follow x, from the sides
                        // they follow z.
                        const Vec3 eye = direction.z != 0 ? Vec3(across, ground + height, 40)
                                                          : Vec3(-direction.x * 40, ground + height, across);
                        nearestDrawn = std::min(nearestDrawn, distanceTo(drawn, eye, direction));
                        nearestSolid = std::min(nearestSolid, distanceTo(solid, eye, direction));
                    }
                    drawnAt.push_back(nearestDrawn);
                    solidAt.push_back(nearestSolid);
                }
                // 2.5 m in steps of 0.1 m makes 25 strips, and the window of that width slides
                // along one strip at a time.
                const auto strips = size_t(kBusWidth / kStep);
                for (size_t first = 0; first + strips <= drawnAt.size(); ++first) {
                    const auto nearest = [&](const std::vector<float>& at) {
                        return *std::min_element(at.begin() + long(first), at.begin() + long(first + strips));
                    };
                    const float front = nearest(drawnAt);
                    // Nothing is drawn in the way of the bus here, so nothing needs to stop it.
                    if (std::isinf(front)) continue;
                    SCOPED_TRACE(testing::Message() << "kind " << kind->depth << " m deep, " << bays << " bays, seed "
                                                    << seed << ", from the " << from << ", bus at "
                                                    << start + (float(first) + float(strips) / 2) * kStep);
                    // Only sinking in is caught: with the drawn front at 38 m, a solid one at
                    // 38.05 m passes and one at 38.07 m fails. A solid that lies nearer than the
                    // drawing passes too.
                    EXPECT_LT(nearest(solidAt), front + kFewCm) << "it would sink past the drawn front";
                    // One bad spot tends to repeat for the neighbouring strips and seeds, so the
                    // first failure ends the test.
                    if (testing::Test::HasFailure()) return;
                }
            }
        }
    }
}

} // namespace
} // namespace vantor
