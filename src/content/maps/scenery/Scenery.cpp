/*
 * Gathers the shapes of one tile into shared mesh builders, picked by chunk, layer and reach, with
 * separate builders for collisions. Points come in as map coordinates and become cells of a grid
 * over the tile: a coarse grid for chunks, a fine one that records which ground is taken. `isFree`
 * answers from what was reserved before it, so the order in which plots are claimed matters.
 */
#include "content/maps/scenery/Scenery.h"

#include "content/maps/MapPlan.h"
#include "content/maps/scenery/Landmarks.h"

namespace vantor {
namespace {

constexpr float kPlotCell = 1.5f;
constexpr int kPlotSide = int(kTileSize / kPlotCell);
constexpr int kChunksASide = int(kTileSize / Scenery::kChunkSize);
constexpr int kChunksABlock = 4;

glm::ivec2 cellOf(Vec3 local, float size, int side) {
    // `local` is measured from the tile's centre, so half a tile is added to count from its
    // corner. The clamp puts a point beyond the edge into a border cell, which keeps the index in
    // range for shapes that overhang.
    return glm::clamp(glm::ivec2((planOf(local) + kTileSize / 2) / size), 0, side - 1);
}

/// Visits points all over a plot, `inset` from its edges, until `visit` returns false.
template <class Visit> bool everywhereOn(Spot front, Vec2 size, float inset, Visit visit) {
    const Vec2 inner = glm::max(size - 2 * inset, 0.0f);
    // The extra step keeps points less than 1 m apart, closer than a 1.5 m cell is wide: 25.4 m
    // gives 26 steps of 0.98 m.
    const glm::ivec2 steps = glm::ivec2(inner) + 1;
    for (int across = 0; across <= steps.x; ++across) {
        for (int deep = 0; deep <= steps.y; ++deep) {
            const Vec2 offset = inner * Vec2(across, deep) / Vec2(steps);
            if (!visit(front.at(offset.x - inner.x / 2, 0, -inset - offset.y))) return false;
        }
    }
    return true;
}

} // namespace

Scenery::Scenery(const MapPlan& plan, bool isDense, TileCoord coord)
    : description(plan.description), network(plan.network), tile(coord), dense(isDense),
      land(description, network, landmarkPads(network), tile), ways(network.waysThrough(tile)),
      rng(description.id + tile.name()), reserved_(kPlotSide * kPlotSide) {}

Scenery::Chunk& Scenery::chunkAt(Vec3 point) {
    const glm::ivec2 cell = cellOf(point - tile.centre(), kChunkSize, kChunksASide);
    return chunks[cell.y * kChunksASide + cell.x];
}

Scenery::Chunk& Scenery::blockAt(Vec3 point) {
    const glm::ivec2 cell = cellOf(point - tile.centre(), kChunkSize, kChunksASide) / kChunksABlock;
    // Blocks share the map with the chunks. Their rows start at `kChunksASide`, past the last
    // chunk row, so the keys can't meet.
    return chunks[(kChunksASide + cell.y) * kChunksASide + cell.x];
}

MeshBuilder& Scenery::mesh(Layer layer, Vec3 point, Reach reach) {
    // The builder is shared, so whatever an earlier user set is undone here. Asking again for the
    // same layer, chunk and reach also resets a reference that is still held.
    MeshBuilder& builder = chunkAt(point).reaching(reach)[size_t(layer)];
    builder.transform = Mat4(1);
    builder.color = Color::white();
    builder.uvArea = MeshBuilder::kWholeTexture;
    builder.metresPerRepeat = 0;
    return builder;
}

MeshBuilder& Scenery::solid(Solid kind) {
    MeshBuilder& builder = solids[size_t(kind)];
    builder.transform = Mat4(1);
    return builder;
}

void addSolidStem(MeshBuilder& solid, Vec3 from, Vec3 to, float radiusFrom, float radiusTo) {
    // A woods has thousands of trunks, and a square one stops a bus as well as a round one.
    constexpr float kThick = 0.6f;
    solid.cylinder(from, to, radiusFrom, radiusTo, std::max(radiusFrom, radiusTo) < kThick ? 4 : 8, false);
}

void Scenery::addStem(Vec3 from, Vec3 to, float radiusFrom, float radiusTo) {
    addSolidStem(solid(Solid::Obstacles), from, to, radiusFrom, radiusTo);
}

void Scenery::addFixture(std::string name, Spot spot, std::function<void(Object&)> build) {
    fixtures.push_back({std::move(name), {spot.position - tile.centre(), spot.forward}, std::move(build)});
}

int Scenery::plotCell(Vec3 point) const {
    const glm::ivec2 cell = cellOf(point - tile.centre(), kPlotCell, kPlotSide);
    return cell.y * kPlotSide + cell.x;
}

bool Scenery::isFree(Vec3 point) const { return tile.holds(point) && !reserved_[plotCell(point)]; }

bool Scenery::isFree(Spot front, Vec2 size) const {
    // Neighbours share a wall, and so the cells along it.
    return everywhereOn(front, size, kPlotCell * 1.3f, [&](Vec3 point) { return isFree(point); });
}

void Scenery::reserve(Spot front, Vec2 size) {
    everywhereOn(front, size, 0.3f, [&](Vec3 point) {
        reserved_[plotCell(point)] = true;
        return true;
    });
}

} // namespace vantor
