/*
 * Works out the height, woods and sand at points of one tile from the roads, pads and waters round
 * it. The constructor drops distant pads, then indexes road segments and fills a coarse grid of
 * regions; the const queries read those results and change nothing. A query starts from the
 * blended region and bends it in turn to views, shore, road, pads and rivers, so a later step
 * overrules an earlier one. The description and the network are held by reference and must outlive
 * the landscape.
 */
#include "content/maps/ground/Landscape.h"

#include <algorithm>

namespace vantor {
namespace {

// Added to the reach of the road index, because clearance counts from a road's outer edge while
// the indexed segments are centre lines, which lie further off.
constexpr float kWidestRoad = 20;
constexpr float kRegionStep = 50;
constexpr float kRegionReach = kTileSize / 2 + 2 * kRegionStep;
constexpr int kRegionSide = int(2 * kRegionReach / kRegionStep) + 1;
/// The ground lies this far under the level of the road, so that it never shows through.
constexpr float kGroundDrop = 0.1f;
constexpr float kSlopeWidth = 42;
constexpr float kBeachSlope = 0.065f;
constexpr float kBeachWidth = 46;
constexpr float kValleyDepth = 12;
constexpr float kBankSlope = 0.4f;
constexpr float kDeepestWater = -4;

bool isNearTile(Vec3 point, TileCoord tile, float margin) {
    const Vec3 offset = glm::abs(point - tile.centre());
    return std::max(offset.x, offset.z) < kTileSize / 2 + margin;
}

float noiseAt(Vec2 point, float size) { return perlinNoise(point.x / size + 311.3f, point.y / size + 719.7f); }

// The bed sinks 0.4 m per metre from the shore and levels out 4 m down, 10 m in. Outwards the bank
// climbs without limit, so far from a river it no longer holds the land down.
float bankHeight(const Landscape::NearWater& river) {
    return river.water->level + std::max(kDeepestWater, river.distance * kBankSlope);
}

/// Towards a beach or a valley the land falls away, whatever rises on the other side of the road.
float keepViewOpen(float height, const Landscape::NearRoad& road) {
    if (!road.found() || (road.roadside != Roadside::Beach && road.roadside != Roadside::Valley)) return height;
    // At 20 m from the road a beach lies 1.3 m below it, while a valley is 12 m down at once.
    // Taking the lower height means that land already deeper is not raised.
    const float fallen = road.height - (road.roadside == Roadside::Beach ? road.clearance * kBeachSlope : kValleyDepth);
    return lerp(std::min(height, fallen), height, smoothRamp(22, Landscape::kFarFromRoads, road.clearance));
}

/// Keeps land out of the water and dry land over it: a beach, then as steep as a hill may be.
float shapeShore(float height, const Landscape::NearWater& shore) {
    constexpr float kCliffSlope = 0.7f;
    constexpr float kDryReach = 160;
    const float beach =
        shore.water->level + clamp(shore.distance * kBeachSlope, kDeepestWater, kBeachWidth * kBeachSlope);
    // Up to 27.6 m inland both bounds equal the beach, so the land is forced onto it. At 47.6 m
    // the beach stands 2.99 m over the water and the land may rise 14 m above that. Beyond 160 m
    // it may sink below the beach again.
    const float highest = beach + std::max(0.0f, shore.distance - kBeachWidth * 0.6f) * kCliffSlope;
    const float lowest = beach - std::max(0.0f, shore.distance - kDryReach) * kBankSlope;
    return clamp(height, lowest, highest);
}

} // namespace

Landscape::Landscape(const MapDescription& description, const RoadNetwork& network, std::vector<Pad> pads,
                     TileCoord tile)
    : description_(description), network_(network), pads_(std::move(pads)), tile_(tile),
      roads_(kFarFromRoads + kWidestRoad) {
    std::erase_if(pads_, [&](const Pad& pad) { return !isNearTile(pad.centre, tile, 3 * pad.radius); });
    indexRoads();
    spreadRegions();
}

void Landscape::indexRoads() {
    const auto add = [&](const PathIndex::Segment& segment) {
        // Only the first end is tested, so the margin is twice the range at which a road shapes
        // the land.
        if (isNearTile(segment.a, tile_, 2 * kFarFromRoads)) roads_.add(segment);
    };
    for (int id = 0; id < int(network_.roads.size()); ++id) {
        const Road& road = network_.roads[id];
        const Path& path = road.centre;
        for (size_t i = 1; i < path.points().size(); ++i) {
            add({id, path.points()[i - 1], path.points()[i], path.station(i - 1), path.station(i)});
        }
        // The end junction is read below without a test of its own, so a road with a start
        // junction must have an end junction too.
        if (road.startJunction < 0) continue;
        // The stubs into the junctions have no length in stations.
        add({id, network_.junctions[road.startJunction].centre, path.points().front(), 0, 0});
        add({id, path.points().back(), network_.junctions[road.endJunction].centre, path.length(), path.length()});
    }
}

// Averages the land beside the main roads into the grid. Weights fall off with about the fourth
// power of the distance and reach zero at 2800 m; the softening term keeps them finite right on
// top of a source.
void Landscape::spreadRegions() {
    constexpr float kSourceStep = 60;
    constexpr float kSourceOffset = 55;
    constexpr float kSoftness = 32 * 32;
    constexpr float kInfluence = 2800;
    struct Source {
        Vec3 position;
        const RoadsideLand* land;
    };
    std::vector<Source> sources;
    for (const Road& road : network_.roads) {
        if (!road.main) continue;
        const int steps = 1 + int(road.centre.length() / kSourceStep);
        for (int i = 0; i < steps; ++i) {
            const float station = road.centre.length() * (i + 0.5f) / steps;
            const Spot spot = road.centre.at(station);
            // A source stands 55 m off the road and cells lie up to 100 m outside the tile, so a
            // spot can matter from 2955 m away; the margin of 3000 m keeps it.
            if (!isNearTile(spot.position, tile_, kInfluence + 4 * kRegionStep)) continue;
            for (const int side : {-1, 1}) {
                sources.push_back({spot.at(side * kSourceOffset, 0, 0), &landOf(road.roadside(station, side))});
            }
        }
    }
    const Vec2 corner = planOf(tile_.centre()) - kRegionReach;
    for (int cell = 0; cell < kRegionSide * kRegionSide; ++cell) {
        const Vec2 point = corner + Vec2(cell % kRegionSide, cell / kRegionSide) * kRegionStep;
        Vec3 sum;
        // Not zero, as the sum is divided by this even where no source is in reach.
        float weights = 1e-30f;
        float nearest = kInfluence * kInfluence;
        for (const Source& source : sources) {
            const Vec2 gap = planOf(source.position) - point;
            const float squared = dot(gap, gap);
            const float soft = squared + kSoftness;
            const float weight = std::max(0.0f, 1 - squared / (kInfluence * kInfluence)) / (soft * soft);
            sum += weight * Vec3(source.position.y + source.land->rise, source.land->hills, source.land->woods);
            weights += weight;
            nearest = std::min(nearest, squared);
        }
        sum /= weights;
        // The nearest source stands beside its road, hence the added offset. With no source in
        // reach the distance comes out as 2855 m.
        regions_.push_back({sum.x, sum.y, sum.z, std::sqrt(nearest) + kSourceOffset});
    }
}

Landscape::Region Landscape::regionAt(Vec2 point) const {
    // Stopping just short of the last row and column keeps the neighbours one step on inside the
    // grid. Points beyond the margin take the values at its edge.
    const Vec2 grid =
        glm::clamp((point - planOf(tile_.centre()) + kRegionReach) / kRegionStep, 0.0f, kRegionSide - 1.001f);
    const Vec2 share = glm::fract(grid);
    const Region* low = &regions_[int(grid.y) * kRegionSide + int(grid.x)];
    const Region* high = low + kRegionSide;
    const auto blend = [&](float Region::*field) {
        return lerp(lerp(low[0].*field, low[1].*field, share.x), lerp(high[0].*field, high[1].*field, share.x),
                    share.y);
    };
    return {blend(&Region::height), blend(&Region::hills), blend(&Region::woods), blend(&Region::distance)};
}

// Compares clearances, not distances to centre lines, so a wide road can win over a narrow one
// whose centre is nearer. With no road within 75 m the defaults stay and found() is false.
Landscape::NearRoad Landscape::nearestRoad(Vec2 point) const {
    constexpr float kCornerBulge = 2.5f;
    constexpr float kStationYard = 40;
    NearRoad nearest;
    for (uint32_t number : roads_.near(point)) {
        const PathIndex::Segment& segment = roads_.segment(number);
        const Road& road = network_.roads[segment.path];
        const float share = nearestShare(point, planOf(segment.a), planOf(segment.b));
        const Vec3 foot = glm::mix(segment.a, segment.b, share);
        const bool stub = segment.stationA == segment.stationB;
        const float clearance = distance(planOf(foot), point) - road.section().outerEdge() - (stub ? kCornerBulge : 0);
        if (clearance >= nearest.clearance) continue;
        const int side = sideOf(segment.b - segment.a, atHeight(point, 0) - foot) > 0 ? 1 : -1;
        const Roadside roadside = road.roadside(lerp(segment.stationA, segment.stationB, share), side);
        nearest = {clearance, foot.y, road.station >= 0 ? kStationYard : landOf(roadside).levelWidth, roadside};
    }
    return nearest;
}

float Landscape::distanceToShore(const WaterDescription& water, Vec2 point) {
    const bool river = water.width > 0;
    float squared = INFINITY;
    bool inside = false;
    // A river is an open line and starts at its second point; other waters also join their last
    // point to their first.
    for (size_t i = river ? 1 : 0; i < water.points.size(); ++i) {
        const Vec2 a = water.points[i == 0 ? water.points.size() - 1 : i - 1];
        const Vec2 b = water.points[i];
        const Vec2 gap = point - glm::mix(a, b, nearestShare(point, a, b));
        squared = std::min(squared, dot(gap, gap));
        // An edge crossed on the way towards greater x flips the flag, so an odd count means
        // inside. The first test also rules out level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    const float gap = std::sqrt(squared);
    return river ? gap - water.width / 2 : (inside ? -gap : gap);
}

Landscape::NearWater Landscape::nearestWater(Vec2 point, bool rivers) const {
    constexpr float kWobble = 14;
    NearWater nearest;
    for (const WaterDescription& water : description_.waters) {
        if ((water.width > 0) != rivers) continue;
        if (const float gap = distanceToShore(water, point); gap < nearest.distance) nearest = {&water, gap};
    }
    // Added after the choice, so the wander cannot change which water wins. A noise of 0.8 moves
    // the shore by 4.2 m.
    if (nearest.water) nearest.distance += (noiseAt(point, 70) - 0.5f) * kWobble;
    return nearest;
}

bool Landscape::isBridge(Vec3 point) const {
    const NearWater river = nearestWater(planOf(point), true);
    // A road 10 m above the river counts as a bridge until 27.5 m from the shore, where the bank
    // stands 1 m above it.
    return river.water && bankHeight(river) < point.y + 1;
}

float Landscape::openHeight(Vec2 point, const Region& region) const {
    constexpr float kBackdropHills = 150;
    const float rolling = (noiseAt(point, 170) - 0.42f) * 2.2f + (noiseAt(point, 55) - 0.5f) * 0.45f;
    const float backdrop = smoothRamp(0.3f, 0.8f, noiseAt(point, 620)) * smoothRamp(260, 1000, region.distance);
    return region.height + region.hills * rolling + kBackdropHills * backdrop;
}

Landscape::Place Landscape::at(Vec2 point) const {
    const Region region = regionAt(point);
    Place place{.height = openHeight(point, region), .road = nearestRoad(point), .shore = nearestWater(point, false)};
    place.height = keepViewOpen(place.height, place.road);
    if (place.shore.water) place.height = shapeShore(place.height, place.shore);

    float woodsShare = lerp(region.woods, 0.62f, smoothRamp(200, 500, region.distance));
    if (const NearRoad& road = place.road; road.found()) {
        // The slope has to end by 75 m, where roads stop being found, or the land would jump
        // there: a level width of 40 m gives 75, not 82.
        const float slopeEnd = std::min(road.levelWidth + kSlopeWidth, kFarFromRoads);
        const float roadBed = road.height - kGroundDrop * (road.clearance < -1 ? 3 : 1);
        const float away = smoothRamp(road.levelWidth, slopeEnd, road.clearance);
        // What falls away does so at once, where a slope that rises eases in.
        const float share =
            place.height < roadBed && road.levelWidth < 7 ? inverseLerp(road.levelWidth, 24, road.clearance) : away;
        // With a level width of 5 m and land below the road, a clearance of 14.5 m gives a share
        // of 0.5, halfway down.
        place.height = lerp(roadBed, place.height, share);
        woodsShare = lerp(landOf(road.roadside).woods, woodsShare, away);
    }
    for (const Pad& pad : pads_) {
        const float away = smoothRamp(pad.radius + 3, pad.radius + 25, distance(planOf(pad.centre), point));
        // From 8 m to 2 m off a road the pad gives way to the height set above, so that it does
        // not disturb the road bed.
        place.height =
            lerp(pad.centre.y - kGroundDrop, place.height, std::max(away, inverseLerp(8, 2, place.road.clearance)));
    }
    if (place.shore.water) {
        const bool low = place.height < place.shore.water->level + kBeachWidth * kBeachSlope;
        const bool byBeach = place.road.found() && place.road.roadside == Roadside::Beach && place.road.clearance > -5;
        place.sand = place.shore.water->level == 0 && (byBeach || (low && place.shore.distance < kBeachWidth / 2));
    }
    if (const NearWater river = nearestWater(point, true); river.water) {
        // Rivers cut last and can only lower the land, through road beds and pads alike, which is
        // why isBridge has to find the roads left without ground.
        place.height = std::min(place.height, bankHeight(river));
        if (river.distance < place.shore.distance) place.shore = river;
    }
    const float patches = smoothRamp(0.25f, 0.75f, noiseAt(point + 900.0f, 110));
    // The scaling makes the extremes certain whatever the patches say: a share of 0 gives at most
    // -0.1 and so no trees, a share of 1 at least 0.1 and so full woods.
    place.woods = place.sand ? 0 : smoothRamp(-0.1f, 0.1f, woodsShare * 1.2f - 0.1f - patches);
    return place;
}

} // namespace vantor
