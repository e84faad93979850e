// Stops, pavements and bystanders, from a tile's features.
#include "content/people/People.h"

#include "content/maps/TileFeatures.h"
#include "passengers/QENBusStop.h"
#include "passengers/StopTriggers.h"
#include "passengers/scenery/SceneryPeople.h"
#include "passengers/walkers/WaiPointPeds.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"

namespace vantor {
namespace {

using Pose = SpawnPedParado::TipoAnim;

Object& addAt(Object& parent, const char* name, const Spot& spot) {
    return parent.addChild(name, spot.position, {0, spot.yawDegrees(), 0});
}

/// Tall enough for those upstairs. One lane wide unless given a width.
Object& addLaneTrigger(Object& parent, const char* name, const Spot& spot, float length, float width = 3.2f) {
    constexpr float kHeight = 6;
    Object& trigger = addAt(parent, name, spot);
    trigger.setLayer(kIgnoreRaysLayer);
    // The box runs from 0.5 below the spot to 5.5 above it, with its length along the way the spot
    // faces.
    addBoxTrigger(trigger, {width, kHeight, length}, {0, kHeight / 2 - 0.5f, 0});
    return trigger;
}

void addBystander(Object& parent, const Spot& spot, Pose pose, bool inTheOpen) {
    auto& bystander = addAt(parent, "Bystander", spot).add<SpawnPedParado>();
    bystander.tipo = pose;
    bystander.ehAreaDescoberta = inTheOpen;
}

/// Shuffled, because a stop fills its spots in order.
Object& addSpots(Object& parent, const char* name, std::vector<Spot> spots, Rng& rng) {
    Object& group = parent.addChild(name);
    // Each round swaps a random one of the first `left` spots to the end of that range and places
    // it, so each spot is used once. The list is a copy, so the site keeps its order.
    for (int left = int(spots.size()); left > 0; --left) {
        std::swap(spots[rng.range(0, left)], spots[left - 1]);
        addAt(group, "Spot", spots[left - 1]);
    }
    return group;
}

void addStop(Object& root, const BusStopSite& site, Rng& rng) {
    constexpr float kWarningBefore = 22;
    constexpr int kCrowdAtStation = 36; // The presets show about a quarter of these numbers.
    Object& holder = root.addChild("BusStop");
    if (site.kind == StopKind::BesideMedian) holder.add<PontoDireitaOpcionalNoCorredor>();
    Object& bay = addLaneTrigger(holder, "Bay", site.area.middle, site.area.size.y, site.area.size.x);
    bay.setTag(QENBusStop::kTag);
    auto& stop = bay.add<QENBusStop>();
    stop.nomeDaParada = site.station;
    stop.ehEsquerda = site.kind == StopKind::Median;
    stop.ehInicial = site.kind == StopKind::Departure;
    stop.ehFinal = site.kind == StopKind::Arrival;

    // For a bay shorter than 44 this distance is negative, so `at` is asked for a point before the
    // path's start.
    const Spot approach = site.bay.at(site.bay.length() / 2 - kWarningBefore);
    if (!stop.ehInicial) {
        addLaneTrigger(holder, "DoorSide", site.bay.start(), 1)
            .add<AlteraLadoDasPortasAoSair>()
            .proximoPontoEhEsquerda = stop.ehEsquerda;
    }
    if (stop.ehFinal) {
        // Across the station's whole road, and on to the end of the bay.
        Object& allOff = addAt(holder, "AllAlight", approach);
        allOff.setLayer(kIgnoreRaysLayer);
        addBoxTrigger(allOff, {12, 8, kWarningBefore}, {0, 3, kWarningBefore / 2});
        allOff.add<TodosDesembarcam>();
        // An arrival stop gets no crowd and no waiting spots; its seats go to scenery people.
        for (const Spot& seat : site.seats) addBystander(holder, seat, Pose::sentadoConversando, false);
        return;
    }
    // The upper bound is not reached, so a stop on the way gets 4 to 11. A departure stop skips
    // the draw, which changes what the shared generator gives afterwards.
    stop.qtdePedsEntrando = stop.ehInicial ? kCrowdAtStation : rng.range(4, 12);
    stop.posicoesEmPe = addSpots(holder, "Standing", site.standing, rng);
    stop.posicoesSentados = addSpots(holder, "Seated", site.seats, rng);
}

/// The pool of pedestrians is small, so it is spent where the player's lines run.
bool isByMainRoad(const TileFeatures& features, Vec3 point) {
    constexpr float kNear = 18;
    // Measures to the points of each main-road lane, not to the stretches between them, and
    // compares squared distances.
    return std::ranges::any_of(features.lanes, [&](const Lane& lane) {
        return lane.mainRoad && std::ranges::any_of(lane.path.points(), [&](Vec3 onRoad) {
                   return squaredLength(onRoad - point) < kNear * kNear;
               });
    });
}

void addPavement(Object& root, const Walk& walk) {
    constexpr float kTolerance = 0.3f;
    constexpr float kLongestLeg = 35;
    const Path path = walk.path.simplified(kTolerance, kLongestLeg);
    const float betweenSpawners = walk.busy ? 30 : 90;
    Object& chain = root.addChild("Pavement");
    chain.setLayer(kIgnoreRaysLayer);
    chain.add<AutoNextWaypointsPeds>();
    float nextSpawner = 10;
    for (size_t i = 0; i < path.points().size(); ++i) {
        auto& node = addAt(chain, "PavementNode", path.atPoint(i)).add<WaiPointPeds>();
        // Spawners stand at nodes alone, so the spacing is a minimum. With nodes at 0, 30, 60 and
        // 90, a busy walk spawns at 30, 60 and 90, a quiet one at 30 and then not before 120. A
        // walk shorter than 10 has none.
        node.isSpawner = path.station(i) >= nextSpawner;
        if (node.isSpawner) nextSpawner = path.station(i) + betweenSpawners;
    }
}

void addLoiterers(Object& root, const Spot& spot, Rng& rng) {
    constexpr float kApart = 0.45f;
    if (rng.chance(0.65f)) return addBystander(root, spot, Pose::emPeSozinho, true);
    // The pair stands 0.9 apart. The one on the left turns right and the one on the right turns
    // left, so they face each other.
    addBystander(root, spot.moved(-kApart, 0, 0).turnedRight(), Pose::emPeConversando, true);
    addBystander(root, spot.moved(kApart, 0, 0).turnedLeft(), Pose::emPeConversando, true);
}

} // namespace

void addTilePeople(Object& root, const TileFeatures& features) {
    // Seeded by map and tile, so the same features give the same draws each time the tile is
    // built. Stops and loiterers share this generator in turn, so a change to the stops also
    // shifts the loiterers.
    Rng rng(features.map + features.tile.name());
    Object& people = root.addChild("People");
    for (const BusStopSite& site : features.stops) addStop(people, site, rng);
    for (const Walk& walk : features.walks) {
        // The middle of the walk speaks for all of it: the pavement is added or left out as a
        // whole.
        if (isByMainRoad(features, walk.path.at(walk.path.length() / 2).position)) addPavement(people, walk);
    }
    for (const Spot& spot : features.bystanders) {
        if (isByMainRoad(features, spot.position)) addLoiterers(people, spot, rng);
    }
}

} // namespace vantor
