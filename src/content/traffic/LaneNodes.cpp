#include "content/traffic/LaneNodes.h"

#include "platform/math/Random.h"
#include "traffic/trains/WaiPointTrem.h"
#include "traffic/waypoints/WaiPointQEN.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float kUsualKmh = 50; ///< What a driver does at a speed factor of 1.
constexpr float kSpawnerSpacing = 110;
constexpr int kSingleLaneInterval = 3; ///< Seconds; wider roads have more spawners instead.
constexpr float kSideStreetSpawnerShare = 0.06f;
constexpr float kTurnOffShare = 0.3f; ///< Of the side streets that main-road traffic uses at all.
constexpr float kForkBeforeEnd = 14;  ///< Far enough back for the blinker to be seen.
/// Away from the kerb, traffic overtakes a bus that keeps to the limit, so that small pools do not ride along with it.
constexpr float kOvertakingLaneFactor = 1.25f;

using RoadNodes = std::vector<WaiPointQEN*>;

/// At most two of the lanes that follow, the usual one first. Nobody turns left across oncoming traffic.
std::vector<int> exitsOf(const Lane& lane, const std::vector<Lane>& lanes, Rng& rng) {
    std::vector<int> exits = lane.next;
    const auto dropIfOthersRemain = [&](auto unwanted) {
        const auto test = [&](int index) { return unwanted(lanes[index]); };
        if (!std::ranges::all_of(exits, test)) std::erase_if(exits, test);
    };
    std::erase_if(exits, [&](int index) { return !carriesTraffic(lanes[index]); });
    if (!lane.busesOnly) dropIfOthersRemain([](const Lane& exit) { return exit.busesOnly; });
    const bool goesOn = std::ranges::any_of(lane.next, [&](int index) { return lanes[index].turn == Turn::Straight; });
    if (goesOn || (lane.fromKerb == 0 && roadClass(lane.road).lanes > 1))
        dropIfOthersRemain([](const Lane& exit) { return exit.turn == Turn::Left; });
    if (lane.fromKerb > 0) dropIfOthersRemain([](const Lane& exit) { return exit.turn == Turn::Right; });
    // The pools are small, so most traffic is kept where the player is.
    if (lane.mainRoad && !rng.chance(kTurnOffShare))
        dropIfOthersRemain([](const Lane& exit) { return !exit.mainRoad; });
    std::ranges::stable_partition(exits, [&](int index) { return lanes[index].mainRoad; });
    exits.resize(std::min<std::size_t>(exits.size(), 2));
    return exits;
}

/// A lane's end is the first node of what follows it, unless it lies on a seam.
std::vector<float> nodeStations(const Lane& lane, bool forks) {
    constexpr float kLeastStep = 2.6f;
    const Path& path = lane.path;
    const bool roomToSignal = forks && path.length() > kForkBeforeEnd + kLeastStep;
    const float last = path.length() - (roomToSignal ? kForkBeforeEnd : 0);
    std::vector<float> stations{0};
    for (std::size_t i = 1; i < path.points().size(); ++i) {
        const float station = path.station(i);
        if (station - stations.back() >= kLeastStep && last - station >= kLeastStep) stations.push_back(station);
    }
    if (roomToSignal || lane.next.empty()) stations.push_back(last);
    return stations;
}

float speedFactor(const Lane& lane, float station) {
    constexpr float kSideAcceleration = 2.6f;
    constexpr float kLookAhead = 40;
    const float bend = std::abs(lane.path.turnBetween(station, station + kLookAhead)) * kDegToRad;
    const float bendKmh = std::sqrt(kSideAcceleration * kLookAhead / std::max(bend, 1e-3f)) * 3.6f;
    const float kmh = std::min(lane.speedKmh * (lane.fromKerb > 0 ? kOvertakingLaneFactor : 1.0f), bendKmh);
    return clamp(kmh / kUsualKmh, 0.6f, 1.7f);
}

RoadNodes addChain(Object& parent, const Lane& lane, bool forks) {
    Object& chain = parent.addChild("Lane");
    chain.add<AutoNextWaypoints>().SetStartEndPoints = false;
    RoadNodes nodes;
    for (const float station : nodeStations(lane, forks)) {
        auto& node = chain.addChild({}, lane.path.at(station).position).add<WaiPointQEN>();
        node.aplicarMultiplicadorVelocidade = true;
        node.multiplicadorVelocidade = speedFactor(lane, station);
        node.rightBlinker = lane.turn == Turn::Right;
        node.leftBlinker = lane.turn == Turn::Left;
        nodes.push_back(&node);
    }
    return nodes;
}

/// Not near the lane's end: a driver sees nothing on his first leg.
void markSpawners(const Lane& lane, const RoadNodes& nodes, Rng& rng) {
    const int usable = int(nodes.size()) - 3;
    if (lane.turn != Turn::None || lane.road == RoadKind::Toll || usable < 2) return;
    const float wanted = lane.path.length() / kSpawnerSpacing * (lane.mainRoad ? 1 : kSideStreetSpawnerShare);
    const int count = int(wanted + rng.value());
    for (int i = 0; i < count; ++i) {
        const int index = 1 + int((float(i) + rng.range(0.3f, 0.7f)) / float(count) * float(usable - 1));
        const bool forBuses = lane.busesOnly || (lane.mainRoad && lane.fromKerb == 0 && rng.chance(0.25f));
        nodes[index]->isSpawner = !lane.busesOnly; // Cars as well: buses come seldom, and the pools are small.
        if (lane.mainRoad && roadClass(lane.road).lanes == 1) nodes[index]->intervaloPraSpawn = kSingleLaneInterval;
        nodes[index]->isCustomSpawner = forBuses;
    }
}

} // namespace

bool carriesTraffic(const Lane& lane) { return !lane.busesOnly || lane.road == RoadKind::Corridor; }

void addLaneNodes(Object& parent, const TileFeatures& features) {
    const std::vector<Lane>& lanes = features.lanes;
    Rng rng("lanes " + features.tile.name());
    std::vector<std::vector<int>> exits(lanes.size());
    std::vector<bool> follows(lanes.size());
    std::vector<bool> taken(lanes.size());
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        for (const int next : lanes[i].next) follows[next] = true;
        if (carriesTraffic(lanes[i])) exits[i] = exitsOf(lanes[i], lanes, rng);
        for (const int exit : exits[i]) taken[exit] = true;
    }

    std::vector<RoadNodes> chains(lanes.size());
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const Lane& lane = lanes[i];
        if (!carriesTraffic(lane) || (lane.turn != Turn::None && follows[i] && !taken[i])) continue;
        chains[i] = addChain(parent, lane, exits[i].size() > 1);
        chains[i].front()->ehInicio = !follows[i];
        chains[i].back()->ehFinal = lane.next.empty();
        markSpawners(lane, chains[i], rng);
    }
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        if (chains[i].empty() || exits[i].empty()) continue;
        WaiPointQEN& last = *chains[i].back();
        last.nextWayPoint = chains[exits[i].front()].front()->object();
        if (exits[i].size() > 1) last.altWayPoint = chains[exits[i].back()].front()->object();
    }
}

void addRailNodes(Object& parent, const TileFeatures& features) {
    constexpr float kStep = 12;
    constexpr float kTrainLength = 130;
    constexpr float kSpacing = 800; // The width of the window in which trains appear.
    Rng rng("rails " + features.tile.name());
    for (const Path& track : features.tracks) {
        Object& chain = parent.addChild("Track");
        chain.add<AutoNextWaypointsTrem>();
        const Path path = track.resampled(kStep);
        float nextSpawner = kTrainLength;
        for (std::size_t i = 0; i < path.points().size(); ++i) {
            auto& node = chain.addChild({}, path.points()[i]).add<WaiPointTrem>();
            const float station = path.station(i);
            const bool straightBehind = std::abs(path.turnBetween(station - kTrainLength, station + kStep)) < 2;
            if (station < nextSpawner || !straightBehind) continue;
            nextSpawner = station + kSpacing;
            node.isSpawner = true;
            node.tipoTremPraSpawn = rng.pick(std::array{TiposTrem::suburbio, TiposTrem::metro, TiposTrem::cargas});
        }
    }
}

} // namespace vantor
