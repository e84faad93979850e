#include "content/traffic/JunctionRules.h"

#include "content/traffic/LaneNodes.h"
#include "content/traffic/Zones.h"
#include "content/vehicles/VehicleBody.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "traffic/junctions/Blockers.h"
#include "traffic/junctions/TrafficLights.h"
#include "traffic/spawning/SpawnPoints.h"

#include <algorithm>
#include <optional>

namespace vantor {
namespace {

enum Aspect { Red, Amber, Green, kAspects };
constexpr Color kAspectColors[] = {Color::hex(0xff2a1c), Color::hex(0xffb020), Color::hex(0x2cf58a)};
constexpr float kSignalsWithin = 220;

void addStopLine(Object& group, const JunctionApproach& approach, const TileFeatures& features) {
    for (const int lane : approach.lanes) addBlocker(group, features.lanes[lane].path.end());
}

/// A post with a head on it and another on an arm over the road.
void addSignalPost(MeshBuilder& posts, std::span<MeshBuilder> lamps, const JunctionApproach& approach, Vec3 centre) {
    constexpr float kArmHeight = 5.9f;
    const Spot& foot = approach.signalPost;
    const float reach = dot(approach.stopLine.position - foot.position, foot.right());
    posts.transform = composeMatrix(foot.position - centre, lookRotation(foot.forward));
    posts.color = Color::hex(0x596066);
    posts.cylinder({}, kUp * kArmHeight, 0.1f, 0.07f, 6, false);
    posts.cylinder(kUp * (kArmHeight - 0.1f), {reach, kArmHeight, 0}, 0.06f, 0.05f, 5, false);
    for (const Vec3& head : {Vec3(0, 2.9f, -0.2f), Vec3(reach, kArmHeight - 0.3f, -0.15f)}) {
        posts.color = bodywork::kRubber;
        posts.box(head, {0.46f, 1.2f, 0.22f});
        for (int aspect = 0; aspect < kAspects; ++aspect) {
            const Vec3 lens = head + Vec3(0, 0.37f * float(1 - aspect), -0.12f);
            posts.color = kAspectColors[aspect] * 0.2f;
            posts.disc(lens, -kForward, 0.14f, 8);
            lamps[aspect].transform = posts.transform;
            lamps[aspect].color = kAspectColors[aspect];
            lamps[aspect].disc(lens - kForward * 0.03f, -kForward, 0.17f, 10);
        }
    }
}

Object& addSignalMesh(Object& parent, MeshBuilder& mesh, const MaterialPtr& material, Vec3 centre) {
    Object& object = parent.addChild("Signals", centre);
    object.setLayer(0);
    addRenderer(object, mesh.finish(), material).maxDistance = kSignalsWithin;
    return object;
}

void addTrafficLights(Object& parent, const Crossroads& crossroads, const TileFeatures& features, Rng& rng) {
    // In sections of two seconds. Each green is followed by one of amber and one of red for all.
    constexpr int kGreens[] = {10, 5};
    constexpr int kStarts[] = {0, kGreens[0] + 2};
    constexpr int kCycle = kStarts[1] + kGreens[1] + 2;
    Object& root = parent.addChild("Traffic lights");
    auto& lights = root.add<QENAI_TrafficLights2>();
    lights.lightSections.resize(kCycle);
    lights.cicloAtual = rng.range(0, kCycle);

    MeshBuilder posts;
    for (const int phase : {0, 1}) {
        Object& blockers = addIdleGroup(root, "Stop lines");
        std::array<MeshBuilder, kAspects> lamps;
        for (const JunctionApproach& approach : crossroads.approaches) {
            if (approach.priority != (phase == 0)) continue;
            addStopLine(blockers, approach, features);
            addSignalPost(posts, lamps, approach, crossroads.centre);
        }
        if (lamps[Red].empty()) continue;
        std::array<Ref<Object>, kAspects> lit;
        for (int aspect = 0; aspect < kAspects; ++aspect)
            lit[aspect] = addSignalMesh(root, lamps[aspect], bodywork::lampMaterial(), crossroads.centre);

        for (int section = 0; section < kCycle; ++section) {
            const int since = (section - kStarts[phase] + kCycle) % kCycle;
            const Aspect shown = since < kGreens[phase] ? Green : (since == kGreens[phase] ? Amber : Red);
            auto& [on, off] = lights.lightSections[section].objs;
            for (int aspect = 0; aspect < kAspects; ++aspect) (aspect == shown ? on : off).push_back(lit[aspect]);
            (shown == Green ? off : on).emplace_back(blockers);
        }
    }
    addSignalMesh(root, posts, bodywork::paintMaterial(), crossroads.centre);
}

/// The side roads wait while traffic, or the player's bus, is coming along the through road.
void addGiveWay(Object& parent, const Crossroads& crossroads, const TileFeatures& features) {
    Object& root = parent.addChild("Give way");
    const auto addSideRoadBlockers = [&]() -> Object& {
        Object& blockers = addIdleGroup(root, "Stop lines");
        for (const JunctionApproach& side : crossroads.approaches) {
            if (!side.priority) addStopLine(blockers, side, features);
        }
        return blockers;
    };
    for (const JunctionApproach& through : crossroads.approaches) {
        if (!through.priority || through.lanes.empty()) continue;
        constexpr float kWarningSeconds = 4.5f;
        const Lane& lane = features.lanes[through.lanes.front()];
        const float reach = std::min(lane.speedKmh / 3.6f * kWarningSeconds, lane.path.length());
        const Vec3 back = lane.path.at(lane.path.length() - reach).position;
        const Spot line{through.stopLine.position,
                        reach > 1 ? headingBetween(back, lane.path.end().position) : through.stopLine.forward};
        Object& zone = addRoadZone(root, "Through road", line.moved(0, 0, -reach / 2), {through.width - 1, reach});
        zone.add<QENAI_PreferenciaY>().objBloqueio = addSideRoadBlockers();
        if (lane.mainRoad) zone.add<respeitoBusJogador>().objBloqueios = addSideRoadBlockers();
    }
}

/// Where a road loses a lane, the two that merge take turns.
void addMerges(Object& parent, const TileFeatures& features) {
    constexpr float kWatched = 22;
    constexpr float kLineBefore = 6;
    std::vector<const Lane*> arriving(features.lanes.size());
    for (const Lane& lane : features.lanes) {
        if (lane.turn != Turn::Straight || lane.next.empty() || !carriesTraffic(lane)) continue;
        const Lane* other = std::exchange(arriving[lane.next.front()], &lane);
        if (!other || distance(other->path.start().position, lane.path.start().position) > 6) continue;
        auto& merge = parent.addChild("Merge").add<QENAI_BloqueioY>();
        const auto addBranch = [&](const Spot& mouth, Ref<QENAI_BloqueioYArea>& area, Ref<Object>& blocker) {
            area = addRoadZone(merge.object(), "Branch", mouth.moved(0, 0, -kWatched / 2 - kLineBefore), {1, kWatched})
                       .add<QENAI_BloqueioYArea>();
            blocker = addBlocker(merge.object(), mouth.moved(0, 0, -kLineBefore));
        };
        addBranch(lane.path.start(), merge.Area1, merge.bloqueio1);
        addBranch(other->path.start(), merge.Area2, merge.bloqueio2);
    }
}

using Place = std::pair<int, float>; ///< A lane and a station on it.
constexpr int kMostLanes = 12;       ///< Lanes can be a few metres long, and roads can close into rings.

/// For each lane, the lanes that lead into it.
struct LanesBefore {
    std::vector<std::vector<int>> every;
    /// The kerb lane that leads straight into it, or else every lane that turns into it.
    std::vector<std::vector<int>> toFollow;
};

/// Where the road was `metres` back from `station` of lane `index`, following it back over the junctions within the
/// tile. At the junction where lane `index` begins, that is along every road into it: the bus came along one of them,
/// and what comes along the others can at most trail it. Farther back, straight on where a road goes straight on, else
/// along every turn. Nothing inside a junction or beyond the tile.
void placesBehind(const std::vector<Lane>& lanes, const LanesBefore& before, int index, float station, float metres,
                  int crossed, std::vector<Place>& places) {
    const float at = station - metres;
    if (at >= 0) {
        if (lanes[index].turn == Turn::None) places.emplace_back(index, at);
        return;
    }
    if (crossed == kMostLanes) return;
    for (const int previous : (crossed == 0 ? before.every : before.toFollow)[index])
        placesBehind(lanes, before, previous, lanes[previous].path.length(), -at, crossed + 1, places);
}

/// Where the road goes on `metres` after `station` of lane `index`, straight on over the junctions within the tile.
std::optional<Place> placeAhead(const std::vector<Lane>& lanes, int index, float station, float metres) {
    float at = station + metres;
    for (int crossed = 0; at > lanes[index].path.length(); ++crossed) {
        if (lanes[index].next.empty() || crossed == kMostLanes) return {};
        at -= lanes[index].path.length();
        index = lanes[index].next.front();
    }
    if (lanes[index].turn != Turn::None) return {};
    return Place(index, at);
}

/// A sweep over every lane of the direction of the lane at `place` and clear of the other, or over both.
void addSweep(Object& sweep, const std::vector<Lane>& lanes, const Place& place, bool bothWays) {
    constexpr float kLength = 24;
    const Lane& swept = lanes[place.first];
    const RoadClass& section = roadClass(swept.road);
    bothWays = bothWays && !section.oneWay;
    const float across = (bothWays ? 2 * section.lanesEdge() : float(section.lanes) * section.laneWidth) - 1;
    const float toMiddle = bothWays ? -section.laneOffset(swept.fromKerb)
                                    : (float(swept.fromKerb) - float(section.lanes - 1) / 2) * section.laneWidth;
    addRoadZone(sweep, "Despawn", swept.path.at(place.second).moved(toMiddle, 0, 0), {across, kLength})
        .add<QENKillBus>();
}

LanesBefore lanesBefore(const std::vector<Lane>& lanes) {
    LanesBefore before{std::vector<std::vector<int>>(lanes.size()), std::vector<std::vector<int>>(lanes.size())};
    std::vector<std::vector<int>> turns(lanes.size());
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        const Lane& lane = lanes[i];
        for (const int next : lane.next) {
            before.every[next].push_back(int(i));
            const bool turning = lane.turn == Turn::Left || lane.turn == Turn::Right;
            if (!turning && lane.fromKerb == 0 && next == lane.next.front() && before.toFollow[next].empty())
                before.toFollow[next].push_back(int(i));
            else if (lanes[next].turn != Turn::None || lane.turn != Turn::None)
                turns[next].push_back(int(i));
        }
    }
    for (std::size_t i = 0; i < lanes.size(); ++i)
        if (before.toFollow[i].empty()) before.toFollow[i] = std::move(turns[i]);
    return before;
}

/// Nobody changes lanes, so on an open road the whole pool would end up travelling with the player's bus, in a queue
/// behind it and out of sight ahead, and none would be left for the other way. Now and then, as the bus passes, the
/// far end of the queue and whoever drives ahead beyond the haze are handed back. The sweeps follow the road over the
/// junctions before and after, since in towns a lane is shorter than the queue.
void addQueueTrimmers(Object& parent, const std::vector<Lane>& lanes, const LanesBefore& before, int index) {
    constexpr float kSpacing = 300;
    constexpr float kNearest = 90;
    constexpr float kAheadNearest = 260; ///< Farther than the view of a first run.
    constexpr float kFarthest = 400;     ///< Where the drivers hand themselves back in any case.
    constexpr float kStep = 40;
    const Lane& lane = lanes[index];
    for (float station = kNearest; station < lane.path.length(); station += kSpacing) {
        Object& sweep = addIdleGroup(parent, "Queue's ends");
        std::vector<Place> behind;
        for (float metres = kNearest; metres <= kFarthest; metres += kStep)
            placesBehind(lanes, before, index, station, metres, 0, behind);
        std::ranges::sort(behind);
        const auto [repeats, end] = std::ranges::unique(behind);
        behind.erase(repeats, end);
        // Behind the bus, what comes the other way has met it already.
        for (const Place& place : behind) addSweep(sweep, lanes, place, true);
        for (float metres = kAheadNearest; metres <= kFarthest; metres += kStep)
            if (const auto place = placeAhead(lanes, index, station, metres)) addSweep(sweep, lanes, *place, false);
        addRoadZone(parent, "Queue trimmer", lane.path.at(station), {1, 2}).add<respeitoBusJogador>().objBloqueios =
            sweep;
    }
}

} // namespace

void addJunctionRules(Object& parent, const TileFeatures& features) {
    Rng rng("signals " + features.tile.name());
    for (const Crossroads& crossroads : features.crossroads) {
        const bool hasSideTraffic = std::ranges::any_of(crossroads.approaches, [&](const JunctionApproach& approach) {
            return !approach.priority && !approach.lanes.empty() &&
                   carriesTraffic(features.lanes[approach.lanes.front()]);
        });
        if (crossroads.signalled)
            addTrafficLights(parent, crossroads, features, rng);
        else if (hasSideTraffic)
            addGiveWay(parent, crossroads, features);
    }
    addMerges(parent, features);
    const LanesBefore before = lanesBefore(features.lanes);
    for (std::size_t i = 0; i < features.lanes.size(); ++i) {
        const Lane& lane = features.lanes[i];
        if (lane.mainRoad && lane.fromKerb == 0 && lane.turn == Turn::None && carriesTraffic(lane))
            addQueueTrimmers(parent, features.lanes, before, int(i));
    }
}

} // namespace vantor
