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

/// Where a road's kerb lane was `metres` before (negative) or after `station` of lane `index`, following the road
/// across junctions within the tile; nothing inside a junction or beyond the tile.
std::optional<std::pair<int, float>> alongRoad(const std::vector<Lane>& lanes, const std::vector<int>& before,
                                               int index, float station, float metres) {
    constexpr int kMostLanes = 12; // Lanes can be a few metres long, and roads can close into rings.
    float at = station + metres;
    for (int crossed = 0; at < 0 || at > lanes[index].path.length(); ++crossed) {
        const bool back = at < 0;
        const int next = back ? before[index] : (lanes[index].next.empty() ? -1 : lanes[index].next.front());
        if (next < 0 || crossed == kMostLanes) return {};
        at = back ? at + lanes[next].path.length() : at - lanes[index].path.length();
        index = next;
    }
    if (lanes[index].turn != Turn::None) return {};
    return std::pair(index, at);
}

/// Nobody changes lanes, so on an open road the whole pool would end up travelling with the player's bus, in a queue
/// behind it and out of sight ahead, and none would be left for the other way. Now and then, as the bus passes, the
/// far end of the queue and whoever drives ahead beyond the haze are handed back. The sweeps follow the road over the
/// junctions before and after, since in towns a lane is shorter than the queue.
void addQueueTrimmers(Object& parent, const std::vector<Lane>& lanes, const std::vector<int>& before, int index) {
    constexpr float kSpacing = 300;
    constexpr float kNearest = 90;
    constexpr float kAheadNearest = 260; ///< Farther than the view of a first run.
    constexpr float kFarthest = 400;     ///< Where the drivers hand themselves back in any case.
    constexpr float kStep = 40;
    const Lane& lane = lanes[index];
    const auto addSweep = [&](Object& sweep, float station, float metres) {
        const auto place = alongRoad(lanes, before, index, station, metres);
        if (!place) return;
        const Lane& swept = lanes[place->first];
        const RoadClass& section = roadClass(swept.road);
        // Over every lane of this direction, and clear of the other.
        const float across = float(section.lanes) * section.laneWidth - 1;
        const float toMiddle = -float(section.lanes - 1) * section.laneWidth / 2;
        addRoadZone(sweep, "Despawn", swept.path.at(place->second).moved(toMiddle, 0, 0), {across, kStep * 0.6f})
            .add<QENKillBus>();
    };
    for (float station = kNearest; station < lane.path.length(); station += kSpacing) {
        Object& sweep = addIdleGroup(parent, "Queue's ends");
        for (float behind = kNearest; behind <= kFarthest; behind += kStep) addSweep(sweep, station, -behind);
        for (float ahead = kAheadNearest; ahead <= kFarthest; ahead += kStep) addSweep(sweep, station, ahead);
        addRoadZone(parent, "Queue trimmer", lane.path.at(station), {1, 2}).add<respeitoBusJogador>().objBloqueios =
            sweep;
    }
}

/// The kerb lane that leads straight into each lane, or -1.
std::vector<int> kerbLanesBefore(const std::vector<Lane>& lanes) {
    std::vector<int> before(lanes.size(), -1);
    for (std::size_t i = 0; i < lanes.size(); ++i) {
        if (lanes[i].fromKerb != 0 || lanes[i].next.empty()) continue;
        const int next = lanes[i].next.front();
        if (before[next] < 0 && lanes[i].turn != Turn::Left && lanes[i].turn != Turn::Right) before[next] = int(i);
    }
    return before;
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
    const std::vector<int> before = kerbLanesBefore(features.lanes);
    for (std::size_t i = 0; i < features.lanes.size(); ++i) {
        const Lane& lane = features.lanes[i];
        if (lane.mainRoad && lane.fromKerb == 0 && lane.turn == Turn::None && carriesTraffic(lane))
            addQueueTrimmers(parent, features.lanes, before, int(i));
    }
}

} // namespace vantor
