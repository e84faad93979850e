#pragma once

#include "content/maps/description/MapDescription.h"
#include "content/maps/network/Path.h"
#include "content/maps/network/TileCoord.h"

#include <optional>

namespace vantor {

// The roads of a whole map, in map coordinates. Everything else (meshes, lanes, routes, scenery) derives from this.

/// What lines a road from a station on.
struct Stretch {
    float from;
    Roadside left, right;
};

/// A piece of road between two junctions, of one class.
struct Road {
    RoadKind kind = RoadKind::Street;
    Path centre; ///< Ends at the rims of its junctions.
    std::vector<Stretch> stretches;
    int startJunction = -1; ///< -1 on railways.
    int endJunction = -1;
    bool main = false; ///< Drawn by hand: it has priority, and the lines keep to it.
    int station = -1;  ///< The station whose loop this is.

    const RoadClass& section() const { return roadClass(kind); }
    /// `side`: +1 right, -1 left.
    Roadside roadside(float station, int side) const;
};

/// A road in one direction of travel.
struct Way {
    int road = -1;
    bool backwards = false;

    auto operator<=>(const Way&) const = default;
    Way opposite() const { return {road, !backwards}; }
};

/// A level patch where roads meet, or where one road changes its class or ends.
struct Junction {
    Vec3 centre{};
    std::vector<Way> arms; ///< The ways that lead out of it, clockwise.

    /// The arm that a vehicle arriving by `arm` takes when it keeps to the kerb.
    Way armAfter(size_t arm) const { return arms[(arm + arms.size() - 1) % arms.size()]; }
};

enum class StopKind {
    Kerbside,
    Departure,    ///< The first stop of the lines that start at a station.
    Arrival,      ///< The last stop of the lines that end there.
    Median,       ///< On the left of a bus corridor.
    BesideMedian, ///< The optional right-hand twin of a median stop.
};

struct Stop {
    Way way;
    float station = 0; ///< Of its middle, along the way.
    StopKind kind = StopKind::Kerbside;
};

struct Station {
    std::string name;
    bool garage = false;
    int road = -1;
    float middle = 0; ///< The middle of the loop's straight.
    float start = 0;  ///< Where a trip begins.
};

struct Landmark {
    LandmarkDescription description;
    Way way; ///< The way that has it on its right.
    float station = 0;
};

struct RoadNetwork {
    std::vector<Road> roads;
    std::vector<Junction> junctions;
    std::vector<Stop> stops;
    std::vector<Station> stations;
    std::vector<Landmark> landmarks;
    std::vector<TileCoord> tiles; ///< Those that a road runs through.

    const RoadClass& section(Way way) const { return roads[way.road].section(); }
    /// False against a one-way road and on railways.
    bool drivable(Way way) const;
    /// The centre line in the way's direction.
    Path centre(Way way) const;
    /// On the centre line, facing along the way.
    Spot at(Way way, float station) const;
    Spot start(Way way) const { return at(way, 0); }
    Spot end(Way way) const { return at(way, length(way)); }
    float length(Way way) const { return roads[way.road].centre.length(); }
    int junctionAhead(Way way) const;
    /// What lines the right of the way.
    Roadside roadside(Way way, float station) const;

    /// Both directions, drivable or not, of every road that touches the tile.
    std::vector<Way> waysThrough(TileCoord tile) const;
    /// Where a main road in a town meets others from both sides, or another main road.
    bool isSignalled(const Junction& junction) const;
    /// The ways that a vehicle may take at the end of `way`. It turns round only where the road ends.
    std::vector<Way> waysAfter(Way way) const;
    /// The curve through a junction from one lane to another.
    Path turn(Way from, int fromLane, Way to, int toLane) const;
    /// The kerb from an arm of a junction to the next one anticlockwise, with the pavement on its right.
    Path kerbAfter(const Junction& junction, size_t arm) const;

    const Station& stationNamed(const std::string& name) const;
    /// Where the bus stands when a trip begins.
    Spot startOf(const Station& station) const { return at({station.road}, station.start); }
};

/// Throws std::runtime_error when the description does not make a network.
RoadNetwork buildRoadNetwork(const MapDescription& description);

} // namespace vantor
