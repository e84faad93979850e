/*
 * Builds the ground of a tile, chunk by chunk, as something to see and something to drive on.
 * `addGround` samples the land into a Patch, with a fine grid near roads and a coarse one
 * elsewhere, and the patch then writes itself into the visible layers, the solid soil and the
 * walls along the shore. All of these use the same sampled vertices, so what is seen and what is
 * solid agree apart from thinning, skirts and small drops near roads. Meshes are shared and
 * appended to, so indices are counted from the vertices already there.
 */
#include "content/maps/ground/Ground.h"

#include "content/maps/scenery/Sweep.h"

namespace vantor {
namespace {

// Cells along a chunk's side. Both counts must be even, because cells are merged in twos.
constexpr int kFineCells = 24;
constexpr int kFarCells = 6;
// Clearance is negative inside a road's edge, so this is 2.6 m in from it.
constexpr float kWellUnderRoad = -2.6f;
/// Deeper than this under the water, no wheel can go: an unseen wall along that line holds the bus at the shore.
constexpr float kDeepestWading = 0.6f;
constexpr float kShoreWallHeight = 5;
constexpr float kUnderRoad = 1;    ///< m from a road's edge.
constexpr float kUnderDeck = 0.3f; ///< m.

// Layers one colour over another: grass in patches, the floor of woods, bare earth on slopes, and
// mud by the water. Sand skips all that and just dries out between 0.1 and 0.7 m above the water.
Color colorOf(const Landscape::Place& place, Vec2 point, Vec3 normal) {
    constexpr Color kDryGrass = Color::hex(0xa3ab58);
    constexpr Color kWoodsFloor = Color::hex(0x3f5f2c);
    constexpr Color kRedEarth = Color::hex(0xb0704a);
    constexpr Color kWetSand = Color::hex(0xb4a27e);
    constexpr Color kMud = Color::hex(0x7d7350);
    // With no water near, infinity drives the ramps to their dry end.
    const float overWater = place.shore.water ? place.height - place.shore.water->level : INFINITY;
    if (place.sand) return lerp(kWetSand, kSandColor, smoothRamp(0.1f, 0.7f, overWater));

    const float patches =
        perlinNoise(point.x / 37, point.y / 37) + (perlinNoise(point.x / 11, point.y / 11) - 0.5f) / 2;
    Color color = lerp(kGrassColor, kDryGrass, smoothRamp(0.45f, 0.8f, patches));
    color = lerp(color, kWoodsFloor, place.woods * smoothRamp(2, 10, place.road.clearance));
    // The ramp runs backwards: no earth shows up to a slope of about 31 degrees (0.86), and most
    // at about 46 (0.7). Full woods leave 15 % of it.
    color = lerp(color, kRedEarth,
                 smoothRamp(0.86f, 0.7f, normal.y) * smoothRamp(0.4f, 0.6f, patches) * (1 - place.woods * 0.85f));
    return place.shore.distance < 12 ? lerp(kMud, color, smoothRamp(0, 1.2f, overWater)) : color;
}

/// The vertices of one chunk, with a ring round them for their normals.
class Patch {
public:
    Patch(const Scenery& scenery, Vec2 corner, int cells) : cells_(cells) {
        const float step = Scenery::kChunkSize / cells;
        // One vertex more than cells, and one more on either side for the ring: 24 cells take 27
        // by 27 samples for 25 by 25 vertices.
        const int side = cells + 3;
        const auto pointOf = [&](int x, int z) { return corner + Vec2(x, z) * step; };
        std::vector<Landscape::Place> places;
        for (int i = 0; i < side * side; ++i) places.push_back(scenery.land.at(pointOf(i % side - 1, i / side - 1)));
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
                // The added 1 steps over the ring, so the neighbours read below always exist.
                // Thanks to it, normals at the chunk's border also take in the land beyond, and
                // chunks of equal fineness shade alike where they meet.
                const Landscape::Place* here = &places[(z + 1) * side + x + 1];
                const Vec3 normal = normalized(
                    Vec3(here[-1].height - here[1].height, 2 * step, here[-side].height - here[side].height));
                const Vec3 position = atHeight(pointOf(x, z), here->height);
                vertices_.push_back({position, normal, scenery.groundUv(position, repeatOf(Layer::Ground)),
                                     Color32::from(colorOf(*here, pointOf(x, z), normal))});
                clearances_.push_back(here->road.clearance);
                const WaterDescription* water = here->shore.water;
                depths_.push_back(water ? water->level - here->height : -INFINITY);
                // Under a bridge, the wall stops short of its deck.
                ceilings_.push_back(here->road.clearance < kUnderRoad ? here->road.height - kUnderDeck : INFINITY);
                // The second condition keeps the ground under bridges: land more than 0.5 m below
                // the road can be seen and must be drawn.
                paved_.push_back(here->road.clearance < kWellUnderRoad && here->height > here->road.height - 0.5f);
            }
        }
    }

    /// Takes every `stride`th vertex. A skirt hides the cracks against neighbours of another fineness.
    void addTo(Mesh& mesh, int stride, bool skirt) const {
        const std::uint32_t first = std::uint32_t(mesh.vertices.size());
        // The stride must divide the cells: 24 with a stride of 2 gives 12 cells and 13 by 13
        // vertices.
        const int cells = cells_ / stride;
        for (int z = 0; z <= cells_; z += stride) {
            for (int x = 0; x <= cells_; x += stride) {
                Vertex vertex = vertices_[z * (cells_ + 1) + x];
                // Bigger cells would cut through the road.
                if (stride > 1 && clearances_[z * (cells_ + 1) + x] < 4) vertex.position.y -= 0.3f;
                mesh.vertices.push_back(vertex);
            }
        }
        const auto index = [&](int x, int z) { return first + z * (cells + 1) + x; };
        for (int z = 0; z < cells; ++z) {
            for (int x = 0; x < cells; ++x) {
                // `isHidden` counts in cells of the full grid, so x and z fit it at stride 1
                // alone. Coarser ground is kept whole and lowered near the road instead.
                if (stride == 1 && isHidden(x, z)) continue;
                addFace(mesh, index(x, z), index(x, z + 1), index(x + 1, z + 1), index(x + 1, z));
            }
        }
        // The order of the two corners differs from side to side so that each skirt faces
        // outwards.
        for (int i = 0; skirt && i < cells; ++i) {
            addSkirt(mesh, index(i, 0), index(i + 1, 0));
            addSkirt(mesh, index(i + 1, cells), index(i, cells));
            addSkirt(mesh, index(0, i + 1), index(0, i));
            addSkirt(mesh, index(cells, i), index(cells, i + 1));
        }
    }

    /// With `thinned`, four cells make one wherever they are well away from a road.
    void addSolidTo(Mesh& mesh, bool thinned) const {
        constexpr float kExactWithin = 10;
        const std::uint32_t first = std::uint32_t(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), vertices_.begin(), vertices_.end());
        const auto index = [&](int x, int z) { return first + z * (cells_ + 1) + x; };
        for (int z = 0; z < cells_; ++z) {
            for (int x = 0; x < cells_; ++x) {
                // Setting the lowest bit picks the middle vertex of a block of two by two cells: x
                // of 4 and of 5 both give 5. All four cells thus reach the same decision, and
                // there is either one big face or four small ones, never a gap or an overlap.
                const int size = thinned && clearances_[(z | 1) * (cells_ + 1) + (x | 1)] > kExactWithin ? 2 : 1;
                if (x % size != 0 || z % size != 0 || isHidden(x, z)) continue;
                addFace(mesh, index(x, z), index(x, z + size), index(x + size, z + size), index(x + size, z));
            }
        }
    }

    /// Where the ground goes deeper under the water than a wheel can wade, walls up to above a bus's roof, along the
    /// line of that depth.
    void addShoreTo(Mesh& obstacles) const {
        // Where the line of the greatest wading depth cuts an edge of a cell, and how high a wall
        // may rise there.
        struct Crossing {
            Vec3 foot;
            float ceiling;
        };
        const auto at = [&](int x, int z) { return size_t(z * (cells_ + 1) + x); };
        for (int z = 0; z < cells_; ++z) {
            for (int x = 0; x < cells_; ++x) {
                // Round the cell, where the depth passes the line.
                const std::array corners{at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1)};
                std::vector<Crossing> crossings;
                for (size_t i = 0; i < corners.size(); ++i) {
                    const size_t from = corners[i];
                    const size_t to = corners[(i + 1) % corners.size()];
                    const float a = depths_[from] - kDeepestWading;
                    const float b = depths_[to] - kDeepestWading;
                    // Corners without water are minus infinity and cannot be interpolated.
                    // Opposite signs also guarantee that a - b is not zero: depths of 0.4 and 1.4
                    // m give a = -0.2 and b = 0.8, a fifth of the way along.
                    if (!std::isfinite(a) || !std::isfinite(b) || (a > 0) == (b > 0)) continue;
                    crossings.push_back({lerp(vertices_[from].position, vertices_[to].position, a / (a - b)),
                                         std::min(ceilings_[from], ceilings_[to])});
                }
                // Going round a cell with water at all corners, the sign changes 0, 2 or 4 times,
                // which makes up to two walls. A single crossing, left over where a corner has no
                // water, makes none.
                for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                    const Crossing& from = crossings[i];
                    const Crossing& to = crossings[i + 1];
                    const float top = std::min({from.foot.y + kShoreWallHeight, from.ceiling, to.ceiling});
                    // Where a deck lies lower than the foot of the wall, there is no room for one.
                    if (top > from.foot.y) addWall(obstacles, from.foot, to.foot, top);
                }
            }
        }
    }

private:
    // Starts below the foot, so that no slit stays open between wall and ground.
    static void addWall(Mesh& mesh, Vec3 from, Vec3 to, float top) {
        const std::uint32_t first = std::uint32_t(mesh.vertices.size());
        for (const Vec3& foot : {from, to}) {
            mesh.vertices.push_back({.position = foot - kUp});
            mesh.vertices.push_back({.position = atHeight(planOf(foot), top)});
        }
        addFace(mesh, first, first + 1, first + 3, first + 2);
    }

    /// Ground under the road would fill much of the driver's view for nothing.
    bool isHidden(int x, int z) const {
        // All four corners must lie well under the road; a cell that reaches out from under it is
        // drawn whole.
        const int low = z * (cells_ + 1) + x;
        const int high = low + cells_ + 1;
        return paved_[low] && paved_[low + 1] && paved_[high] && paved_[high + 1];
    }

    // Two triangles that share the diagonal from a to c. The corners must go round the face in
    // order, counter-clockwise as seen from its front.
    static void addFace(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }

    static void addSkirt(Mesh& mesh, std::uint32_t left, std::uint32_t right) {
        constexpr float kSkirtDepth = 5;
        const std::uint32_t below = std::uint32_t(mesh.vertices.size());
        for (const std::uint32_t top : {left, right}) {
            // A copy, not a reference: `push_back` may move the vertices. Colour and normal stay
            // those of the edge, so the skirt blends in with the ground above it.
            Vertex vertex = mesh.vertices[top];
            vertex.position.y -= kSkirtDepth;
            mesh.vertices.push_back(vertex);
        }
        addFace(mesh, below, left, right, below + 1);
    }

    int cells_;
    // This and the lists below run in parallel, row by row: vertex (x, z) is at z * (cells_ + 1) +
    // x.
    std::vector<Vertex> vertices_;
    std::vector<float> clearances_;
    std::vector<float> depths_; ///< Under the water's surface, or minus infinity with no water near.
    std::vector<float> ceilings_;
    std::vector<bool> paved_;
};

// `floor` rounds down for negative coordinates too, so chunks keep their size on both sides of the
// origin.
Vec2 chunkCornerOf(Vec2 point) { return glm::floor(point / Scenery::kChunkSize) * Scenery::kChunkSize; }

} // namespace

bool isByTheRoads(const Scenery& scenery, Vec2 point) {
    constexpr float kFineWithin = 48;
    const Vec2 corner = chunkCornerOf(point);
    for (int i = 0; i < 16; ++i) {
        // Sixteen probes, four by four, from edge to edge of the chunk. Any point of a chunk gives
        // the same answer, since they start from its corner.
        const Vec2 probe = corner + Vec2(i % 4, i / 4) * (Scenery::kChunkSize / 3);
        if (scenery.land.nearestRoad(probe).clearance < kFineWithin) return true;
    }
    return false;
}

void addGround(Scenery& scenery) {
    const Vec2 low = planOf(scenery.tile.centre()) - kTileSize / 2;
    Mesh& soil = scenery.solid(Scenery::Solid::Soil).mesh();
    Mesh& obstacles = scenery.solid(Scenery::Solid::Obstacles).mesh();
    // The tile's side must be a multiple of the chunk's, or the last row would stick out over the
    // seam.
    for (float z = 0; z < kTileSize; z += Scenery::kChunkSize) {
        for (float x = 0; x < kTileSize; x += Scenery::kChunkSize) {
            const Vec2 corner = low + Vec2(x, z);
            const Vec3 middle = atHeight(corner + Scenery::kChunkSize / 2, 0);
            const bool fine = isByTheRoads(scenery, planOf(middle));
            const Patch patch(scenery, corner, fine ? kFineCells : kFarCells);
            Scenery::Chunk& chunk = fine ? scenery.chunkAt(middle) : scenery.blockAt(middle);
            // Coarse chunks this near to a road may border on a fine one and need a skirt against
            // cracks; those further out do without.
            const bool mayMeetFine = scenery.land.distanceToRoads(planOf(middle)) < 3 * Scenery::kChunkSize;
            patch.addTo(chunk.layers[size_t(Layer::Ground)].mesh(), 1, mayMeetFine);
            // A fine chunk carries its ground twice, in full and with every second vertex, in
            // separate layers.
            if (fine) patch.addTo(chunk.layers[size_t(Layer::CoarseGround)].mesh(), 2, true);
            // A coarse chunk that may border on a fine one keeps all its cells, so that their
            // solid edges stay closer together.
            patch.addSolidTo(soil, fine || !mayMeetFine);
            patch.addShoreTo(obstacles);
        }
    }
}

} // namespace vantor
