/*
 * Works out what belongs in one tile of the road network: lanes, tracks, walks, stops, parking,
 * toll lanes and speed zones. FeatureFinder goes through the network, keeps what has its deciding
 * point in the tile, cuts long paths at the border and stores spots relative to the tile's centre.
 * Lanes must be found first, because stops and toll lanes look up the nearest one among them.
 * Random choices come from a generator seeded with the tile's name, so they depend on the order of
 * the draws.
 */
#include "content/maps/TileFeatures.h"

#include "content/maps/TileLanes.h"
#include "content/maps/network/Routes.h"
#include "content/maps/network/Sites.h"
#include "platform/files/Text.h"
#include "platform/math/Random.h"

#include <algorithm>

namespace vantor {
namespace {

class FeatureFinder {
public:
    FeatureFinder(const RoadNetwork& network, TileFeatures& features)
        : network_(network), features_(features), tile_(features.tile), rng_(tile_.name()) {}

    void findAll() {
        findLanes(network_, features_);
        // Ways, stops and stations draw random numbers in this order; moving a step or adding a
        // draw changes the choices that follow.
        for (Way way : network_.waysThrough(tile_)) addWay(way);
        for (const Junction& junction : network_.junctions) addCorners(junction);
        for (const Stop& stop : network_.stops) addStop(stop);
        for (const Station& station : network_.stations) addStation(station);
        for (const Landmark& landmark : network_.landmarks) {
            if (landmark.description.kind == "speed camera") addSpeedCamera(landmark);
        }
    }

private:
    // Shifts without turning, so the direction stays as it is. With the centre at x = 500, a spot
    // at x = 510 is stored as 10.
    Spot local(Spot spot) const { return {spot.position - tile_.centre(), spot.forward}; }

    // Tested with the position in the network, before it is made local; a spot outside the tile is
    // dropped.
    void addIfHere(std::vector<Spot>& list, Spot spot) const {
        if (tile_.holds(spot.position)) list.push_back(local(spot));
    }

    void addIfHere(std::vector<RoadZone>& list, Spot middle, Vec2 size) const {
        if (tile_.holds(middle.position)) list.push_back({local(middle), size});
    }

    void addWay(Way way) {
        const RoadClass& section = network_.section(way);
        // A railway yields its track and nothing else, hence the early return.
        if (section.kind == RoadKind::Railway) {
            const Path track = network_.centre(way).offset(section.laneOffset(0), Sites::kRailHeight);
            std::ranges::move(clipToTile(track, tile_), std::back_inserter(features_.tracks));
            return;
        }
        if (section.pavement > 0) addPavement(way);
        if (section.kind == RoadKind::Toll) addToll(way);
        if (network_.drivable(way)) addSpeedZones(way);
    }

    // A road that belongs to a station counts as busy along its whole length, whatever lies beside
    // it.
    bool isBusy(Way way, float station) const {
        const Roadside roadside = network_.roadside(way, station);
        return roadside == Roadside::Shops || roadside == Roadside::Beach || roadside == Roadside::OldTown ||
               network_.roads[way.road].station >= 0;
    }

    void addWalk(const Path& path, bool busy) {
        for (Path& piece : clipToTile(path, tile_)) features_.walks.push_back({std::move(piece), busy});
    }

    void addPavement(Way way) {
        constexpr float kParkingStep = 6.5f;
        constexpr float kClearOfJunction = 14;
        constexpr float kClearOfStop = 42;
        // A long bus swings its front out of a turn, and its rear cuts in on a bend: no car stands where it does.
        constexpr float kParkedClearOfJunction = 30;
        constexpr float kParkedOnBendsUpTo = 3;
        const RoadClass& section = network_.section(way);
        const Path centre = network_.centre(way);
        // The walk is rated as a whole by what lies at the middle of the way, while bystanders and
        // cars below are judged step by step.
        addWalk(centre.offset(section.kerb() + section.pavement / 2, kKerbHeight), isBusy(way, centre.length() / 2));
        if (section.kind != RoadKind::Street && section.kind != RoadKind::Avenue) return;

        // A way 60 long is tried at 14, 20.5, 27, 33.5 and 40; one of 28 or less is not tried at
        // all. Staying 14 from the ends keeps the bend tests, which look 12 to either side, on the
        // way.
        for (float at = kClearOfJunction; at < centre.length() - kClearOfJunction; at += kParkingStep) {
            const bool busy = isBusy(way, at);
            if (rng_.chance(busy ? 0.09f : 0.015f)) {
                // Just inside the outer edge of the pavement, turned to face the roadway.
                const Spot spot = centre.at(at).moved(section.outerEdge() - 0.6f, kKerbHeight, 0);
                addIfHere(features_.bystanders, spot.turnedLeft());
            }
            const bool byStop = std::ranges::any_of(network_.stops, [&](const Stop& stop) {
                return stop.way == way && std::abs(stop.station - at) < kClearOfStop;
            });
            const bool onBend = std::abs(centre.turnBetween(at - 12, at + 12)) > 8;
            const bool wanted = busy || landOf(network_.roadside(way, at)).builtUp;
            // The draw comes last, so it is made only where the other tests let a car stand.
            // Reordering the conditions would change the random sequence.
            if (byStop || onBend || !wanted || !rng_.chance(busy ? 0.3f : 0.12f)) continue;
            // Tested after the draw, on which the draws for the rest of the street follow.
            const bool nearJunction = std::min(at, centre.length() - at) < kParkedClearOfJunction;
            // A turn of 5 passes the first bend test, uses up its draw and is refused here. The
            // way of 60 gets no parked cars, since none of its five places is 30 from both ends.
            if (nearJunction || std::abs(centre.turnBetween(at - 12, at + 12)) > kParkedOnBendsUpTo) continue;
            addIfHere(features_.carParking, centre.at(at).moved(section.kerb() - 1.05f, 0, 0));
        }
    }

    void addCorners(const Junction& junction) {
        if (!tile_.holds(junction.centre)) return;
        for (size_t arm = 0; arm < junction.arms.size(); ++arm) {
            // Arms lead away from the junction, so the opposite of one arrives at it. The corner
            // runs from that way's end to the start of the next arm, and needs pavement on both.
            const Way in = junction.arms[arm].opposite();
            const Way out = junction.armAfter(arm);
            if (network_.section(in).pavement == 0 || network_.section(out).pavement == 0) continue;
            // The same offset and height as the walks of addPavement, so that the corner meets
            // them.
            const auto middle = [&](Way way, Spot centre) {
                const RoadClass& section = network_.section(way);
                return centre.moved(section.kerb() + section.pavement / 2, kKerbHeight, 0);
            };
            addWalk(Path::joining(middle(in, network_.end(in)), middle(out, network_.start(out)), 3), false);
        }
    }

    void addStop(const Stop& stop) {
        const Path bay = bayOf(network_, stop);
        const Spot bus = bay.at(bay.length() / 2);
        // The middle of the bay decides which tile gets the whole stop, including people and seats
        // that may lie across the border.
        if (!tile_.holds(bus.position)) return;

        const auto [middle, size] = Sites::stopAreaOf(network_, stop);
        // With the middle of the bay inside the tile, clipping leaves at least one piece for
        // front() to return.
        BusStopSite site{
            .kind = stop.kind, .bus = local(bus), .area = {local(middle), size}, .bay = clipToTile(bay, tile_).front()};
        site.lane = nearestLane(features_, site.bay.start().position);
        for (const Station& station : network_.stations) {
            if (station.road == stop.way.road) site.station = station.name;
        }
        const Spot platform = local(Sites::platformOf(network_, stop));
        const int places = stop.kind == StopKind::Departure ? 24 : 8;
        for (int i = 0; i < places; ++i) {
            // Eight places run from (0 - 4) * 0.75 = -3 to 2.25, and 24 from -9 to 8.25, each
            // shifted a little at random. Dividing by 2.0f keeps the sum out of integer
            // arithmetic.
            const float along = (i - places / 2.0f) * 0.75f + rng_.range(-0.15f, 0.15f);
            // Odd places stand 1 back and even ones 1.8, which makes two staggered rows with 1.5
            // between neighbours in a row.
            site.standing.push_back(platform.moved(along, 0, -(i % 2 ? 1.0f : 1.8f) + rng_.range(-0.2f, 0.2f)));
        }
        for (const float along : {-1.0f, 0.0f, 1.0f})
            site.seats.push_back(platform.moved(along, 0, -Sites::kBenchSetBack));
        features_.stops.push_back(std::move(site));
    }

    void addStation(const Station& station) {
        const Way loop{station.road};
        const Spot middle = network_.at(loop, station.middle);
        addIfHere(features_.slowZones, middle.moved(-10, 0, 0), {50, 210});
        const Spot forecourt = Sites::forecourtOf(network_, station);
        // Seven places centred on the forecourt: buses from -15 to 15 in a garage, people from -27
        // to 27 elsewhere. Each is tested by itself, so a station on a border is shared out
        // between tiles.
        for (int i = -3; i <= 3; ++i) {
            if (station.garage)
                addIfHere(features_.busParking, forecourt.moved(i * 5.0f, 0, -11));
            else
                addIfHere(features_.bystanders,
                          forecourt.moved(i * 9 + rng_.range(-3.0f, 3.0f), 0, rng_.range(-2.0f, 0.0f)));
        }
    }

    void addToll(Way way) {
        const RoadClass& section = network_.section(way);
        const Spot middle = network_.at(way, network_.length(way) / 2);
        if (!tile_.holds(middle.position)) return;
        // Added for the forward direction alone, since the zone spans both sides of the road. It
        // reaches 60 beyond each end: a plaza 40 long gets a zone of 160.
        if (!way.backwards) addIfHere(features_.slowZones, middle, {2 * section.kerb(), network_.length(way) + 120});
        for (int lane = 0; lane < section.lanes; ++lane) {
            const Spot booth = local(middle).moved(section.laneOffset(lane), 0, 0);
            // With an island 1 wide and a lane of 3.4, say, the sideways shift is -1.2 - 0.2 =
            // -1.4, which is left of the lane's centre.
            const Spot pivot = booth.moved((Sites::kTollIslandWidth - section.laneWidth) / 2 - 0.2f, 1, 6);
            features_.tollLanes.push_back({nearestLane(features_, booth.position), booth, pivot});
        }
    }

    void addSpeedZones(Way way) {
        // Having no pavement is what makes a road fast here; its speed limit plays no part.
        const auto isFast = [&](Way other) { return network_.section(other).pavement == 0; };
        const std::vector<Way>& arms = network_.junctions[network_.junctionAhead(way.opposite())].arms;
        // These are the arms of the junction where the way begins. If all are of the way's own
        // kind, nothing changes there and no zone is needed. A paved street that meets an unpaved
        // road gets an entry in fastRoadEnds, and the unpaved one in fastRoadStarts.
        if (std::ranges::all_of(arms, [&](Way arm) { return isFast(arm) == isFast(way); })) return;
        const float width = network_.section(way).lanes * network_.section(way).laneWidth;
        // Lies 20 along the way, across its lanes. Two lanes of 3.5 give a width of 7, so the
        // middle is 3.5 in from the lanes' edge and then 1 back out.
        const Spot middle = network_.at(way, 20).moved(network_.section(way).lanesEdge() - width / 2 + 1, 0, 0);
        addIfHere(isFast(way) ? features_.fastRoadStarts : features_.fastRoadEnds, middle, {width, 4});
    }

    void addSpeedCamera(const Landmark& camera) {
        const RoadClass& section = network_.section(camera.way);
        const float width = section.lanes * section.laneWidth;
        const Spot road = network_.at(camera.way, camera.station).moved(section.lanesEdge() - width / 2, 0, 0);
        if (!tile_.holds(road.position)) return;
        // The landmark's text sets the limit; if it does not parse as a number, the road's own
        // speed applies.
        const float limit = parseFloat(camera.description.text).value_or(section.speedKmh);
        // The display goes with its camera, even where it stands beyond the tile's border.
        features_.speedCameras.push_back({local(road), width, limit, local(Sites::speedDisplayOf(network_, camera))});
    }

    const RoadNetwork& network_;
    TileFeatures& features_;
    TileCoord tile_;
    // Must stay declared after tile_: members are initialised in this order, and the seed is the
    // tile's name.
    Rng rng_;
};

} // namespace

TileFeatures findTileFeatures(const RoadNetwork& network, const std::string& map, TileCoord tile) {
    TileFeatures features{map, tile};
    // The finder writes through its reference to `features` and reads the tile from it, so the
    // tile must be set beforehand.
    FeatureFinder(network, features).findAll();
    return features;
}

} // namespace vantor
