#pragma once

#include "content/maps/network/PathIndex.h"
#include "content/maps/network/RoadNetwork.h"

namespace vantor {

/// A round patch of level ground that something stands on.
struct Pad {
    Vec3 centre;
    float radius = 0;
};

/// The shape of the land in one tile, which follows from the roads: level beside them, then rising or falling as
/// their roadsides ask. It is a pure function of the map position, so neighbouring tiles agree at their seam.
class Landscape {
public:
    static constexpr float kFarFromRoads = 75;

    struct NearRoad {
        float clearance = kFarFromRoads; ///< From the road's outer edge; negative on it.
        float height = 0;
        float levelWidth = 0;
        Roadside roadside = Roadside::Pasture;
        bool found() const { return clearance < kFarFromRoads; }
    };
    struct NearWater {
        const WaterDescription* water = nullptr;
        float distance = INFINITY; ///< From the shore; negative in the water.
    };
    struct Place {
        float height = 0;
        float woods = 0; ///< 0 in the open, 1 under trees.
        bool sand = false;
        NearRoad road;
        NearWater shore;
    };

    Landscape(const MapDescription& description, const RoadNetwork& network, std::vector<Pad> pads, TileCoord tile);

    Place at(Vec2 point) const;
    float height(Vec2 point) const { return at(point).height; }
    NearRoad nearestRoad(Vec2 point) const;
    /// Roughly, and at any range.
    float distanceToRoads(Vec2 point) const { return regionAt(point).distance; }
    /// Negative in the water. The shore itself wanders a few metres from this line.
    static float distanceToShore(const WaterDescription& water, Vec2 point);
    /// Whether a road at this point is high over a river, with no ground under it.
    bool isBridge(Vec3 point) const;

private:
    struct Region {
        float height = 0;
        float hills = 0;
        float woods = 0;
        float distance = 0;
    };

    void indexRoads();
    void spreadRegions();
    Region regionAt(Vec2 point) const;
    NearWater nearestWater(Vec2 point, bool rivers) const;
    float openHeight(Vec2 point, const Region& region) const;

    const MapDescription& description_;
    const RoadNetwork& network_;
    std::vector<Pad> pads_;
    TileCoord tile_;
    PathIndex roads_;
    std::vector<Region> regions_; ///< A coarse grid over the tile and a margin round it.
};

} // namespace vantor
