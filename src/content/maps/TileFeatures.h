#pragma once

#include "content/maps/description/RoadClass.h"
#include "content/maps/network/Path.h"
#include "content/maps/network/RoadNetwork.h"

namespace vantor {

// What traffic and people need to know of one tile: plain data, relative to the tile's root.
// An untiled map is a single tile. Heights are those of the surface; a Spot faces the way that traffic goes,
// unless its comment says otherwise.

enum class Turn { None, Straight, Left, Right };

/// The middle of one lane between two junctions, or one way through a junction. A lane ends exactly where the lanes
/// that follow it begin, also where a seam cuts it; those that leave one lane for a junction begin at one point.
struct Lane {
    Path path; ///< Points at most 16 m apart, closer on bends; `resampled` gives even steps.
    RoadKind road = RoadKind::Street;
    Turn turn = Turn::None; ///< None outside junctions.
    int fromKerb = 0;       ///< 0 is the right-hand lane.
    float speedKmh = 0;
    bool mainRoad = false;  ///< Where the lines run; the rest are side streets and station loops.
    bool busesOnly = false; ///< Station loops with the turns into them, and the median lane of a corridor.
    std::vector<int> next;  ///< Straight on first. Empty where the lane goes on in the neighbouring tile.
};

struct JunctionApproach {
    std::vector<int> lanes; ///< The lanes that end at its stop line.
    Spot stopLine;          ///< The middle of the line across those lanes.
    float width = 0;        ///< Of the line.
    Spot signalPost;        ///< On the right-hand pavement, free for a traffic light.
    bool priority = false;  ///< The through road; also the first of a traffic light's two phases.
};

/// A meeting of three roads or more.
struct Crossroads {
    Vec3 centre{};
    float radius = 0; ///< To its farthest stop line.
    bool signalled = false;
    std::vector<JunctionApproach> approaches;
};

/// The middle of a pavement, at least 3 m wide. Walks join end to start round corners and across seams.
struct Walk {
    Path path;
    bool busy = false; ///< By shops, beaches and stations.
};

/// A box over the road.
struct RoadZone {
    Spot middle;
    Vec2 size{}; ///< Across and along.
};

struct BusStopSite {
    StopKind kind = StopKind::Kerbside; ///< Only `Median` is on the left.
    std::string station;                ///< The station's name, for departures and arrivals.
    Spot bus;                           ///< The middle of a bus that stands at the stop.
    RoadZone area;                      ///< Wherever a bus stands in it, it is at the stop.
    Path bay;                           ///< From the lane to `bus` and back to the lane.
    int lane = -1;
    std::vector<Spot> standing; ///< Facing the road, with nothing between them and the kerb.
    std::vector<Spot> seats;    ///< On the ground under the bench, which is 0.45 m high; facing the road.
};

/// One lane of a toll plaza. The canopy, islands and booths are scenery; the arm is not.
struct TollLane {
    int lane = -1;
    Spot booth;    ///< The middle of the lane, level with the booth's window.
    Spot armPivot; ///< On the island to the left, past the booth; the lane is 4.2 m wide between islands.
};

struct SpeedCameraSite {
    Spot road; ///< The middle of the lanes that it watches.
    float width = 0;
    float limitKmh = 0;
    Spot display; ///< The middle of the 1.2 m by 0.7 m window on its post, facing the oncoming driver.
};

struct TileFeatures {
    std::string map; ///< The map scene's name.
    TileCoord tile;
    std::vector<Lane> lanes;
    std::vector<Crossroads> crossroads;
    std::vector<Walk> walks;
    std::vector<BusStopSite> stops;
    std::vector<TollLane> tollLanes;
    std::vector<SpeedCameraSite> speedCameras;
    std::vector<Path> tracks;             ///< Railway tracks at the height of the rails, in their direction of travel.
    std::vector<Spot> carParking;         ///< Along kerbs, clear of stops and junctions.
    std::vector<Spot> busParking;         ///< In garages and stations.
    std::vector<Spot> bystanders;         ///< Places in the open where someone might stand about.
    std::vector<RoadZone> slowZones;      ///< Stations and toll plazas, where crawling is expected.
    std::vector<RoadZone> fastRoadStarts; ///< Across the lanes that enter a highway or motorway...
    std::vector<RoadZone> fastRoadEnds;   ///< ...and across those that enter a town.
};

TileFeatures findTileFeatures(const RoadNetwork& network, const std::string& map, TileCoord tile);

} // namespace vantor
