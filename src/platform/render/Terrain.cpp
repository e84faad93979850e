#include "platform/render/Terrain.h"

#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"

namespace vantor {
namespace {

constexpr float kRefreshSeconds = 0.5f;
/// The fine ground reaches this far, divided by the pixel error, but always covers the roadside. At the least error,
/// 400 m: beyond that the coarse ground's triangles are a few pixels across and one or two high.
constexpr float kFineGroundReach = 2000;
constexpr float kLeastFineGround = 150;
constexpr float kNoLimit = 1e9f;

void show(const Ref<Renderer>& renderer, bool shown, float from, float to) {
    if (!renderer) return;
    renderer->setEnabled(shown);
    renderer->setDistanceRange(from, to);
}

} // namespace

void Terrain::setOptions(const TerrainOptions& options) {
    options_ = options;
    apply();
}

void Terrain::onEnable() {
    cancelTimers();
    repeatTimer("apply", 0, kRefreshSeconds, [this] {
        if (running()) apply();
    });
    apply();
}

float Terrain::meshTreeDistance() const {
    const auto camera = Camera::main();
    if (!camera) return options_.billboardStart;
    std::vector<std::pair<float, int>> groves;
    for (const Chunk& chunk : chunks) {
        const float gap = chunk.trees ? distanceTo(chunk.trees->worldBounds(), camera->object().position()) : kNoLimit;
        if (gap < options_.billboardStart) groves.emplace_back(gap, chunk.treeCount);
    }
    std::ranges::sort(groves);
    int trees = 0;
    for (const auto& [gap, count] : groves) {
        if (trees >= options_.maxMeshTrees) return gap;
        trees += count;
    }
    return options_.billboardStart;
}

void Terrain::apply() {
    const TerrainOptions& o = options_;
    const float fineGround =
        std::max(std::min(kFineGroundReach / std::max(o.pixelError, 1.0f), o.baseMapDistance), kLeastFineGround);
    const float meshTrees = o.maxMeshTrees > 0 ? std::min(meshTreeDistance(), o.treeDistance) : 0;

    for (const Chunk& chunk : chunks) {
        show(chunk.ground, o.drawGround, 0, chunk.coarseGround ? fineGround : kNoLimit);
        // The two grounds' bounds differ a little, so their ranges overlap rather than leave a hole.
        show(chunk.coarseGround, o.drawGround, chunk.ground ? fineGround * 0.97f : 0, kNoLimit);
        const bool hasBillboards = bool(chunk.treeBillboards);
        show(chunk.trees, o.drawFoliage && (meshTrees > 0 || !hasBillboards), 0,
             hasBillboards ? meshTrees + std::max(o.fadeLength, 1.0f) : o.treeDistance);
        show(chunk.treeBillboards, o.drawFoliage, chunk.trees ? meshTrees : 0, o.treeDistance);
        for (std::size_t i = 0; i < chunk.grass.size(); ++i) {
            const bool dense = float(i) < o.detailDensity * float(chunk.grass.size());
            show(chunk.grass[i], o.drawFoliage && dense && o.detailDistance > 0, 0, o.detailDistance);
        }
        for (const auto& caster : {chunk.trees, chunk.treeBillboards})
            if (caster) caster->castShadows = o.castShadows;
    }
}

} // namespace vantor
