/*
 * Files each segment under the grid cells touched by its box, widened by the reach, so that a
 * lookup reads a single cell.
 */
#include "content/maps/network/PathIndex.h"

namespace vantor {
namespace {

constexpr float kCellSize = 32;

glm::ivec2 cellOf(Vec2 point) { return glm::ivec2(glm::floor(point / kCellSize)); }

uint64_t keyOf(glm::ivec2 cell) {
    // Through uint32_t, so that a negative y does not spill its sign into x's half.
    return uint64_t{static_cast<uint32_t>(cell.x)} << 32 | static_cast<uint32_t>(cell.y);
}

} // namespace

void PathIndex::add(int id, const Path& path) {
    for (size_t i = 1; i < path.points().size(); ++i) {
        add({id, path.points()[i - 1], path.points()[i], path.station(i - 1), path.station(i)});
    }
}

void PathIndex::add(const Segment& segment) {
    const glm::ivec2 low = cellOf(planOf(glm::min(segment.a, segment.b)) - reach_);
    const glm::ivec2 high = cellOf(planOf(glm::max(segment.a, segment.b)) + reach_);
    for (int x = low.x; x <= high.x; ++x) {
        // The size before the push below is the number that this segment will get.
        for (int y = low.y; y <= high.y; ++y) cells_[keyOf({x, y})].push_back(segments_.size());
    }
    segments_.push_back(segment);
}

// The span points into the index, so do not hold it across a later add.
std::span<const uint32_t> PathIndex::near(Vec2 point) const {
    const auto found = cells_.find(keyOf(cellOf(point)));
    return found == cells_.end() ? std::span<const uint32_t>() : found->second;
}

} // namespace vantor
