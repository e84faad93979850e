#pragma once

#include "content/maps/network/Path.h"

#include <cstdint>
#include <span>
#include <unordered_map>

namespace vantor {

/// A grid over the segments of many paths, which answers "what runs near this point" without a search.
class PathIndex {
public:
    struct Segment {
        int path;
        Vec3 a, b;
        float stationA, stationB;
    };

    /// `reach`: how far from a segment `near` still has to report it.
    explicit PathIndex(float reach) : reach_(reach) {}

    void add(int id, const Path& path);
    void add(const Segment& segment);
    /// Every segment within reach of the point, and some beyond.
    std::span<const uint32_t> near(Vec2 point) const;
    const Segment& segment(uint32_t number) const { return segments_[number]; }
    const std::vector<Segment>& segments() const { return segments_; }

private:
    float reach_;
    std::vector<Segment> segments_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
};

} // namespace vantor
