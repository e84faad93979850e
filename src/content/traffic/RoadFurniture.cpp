/*
 * Turns the lists in a tile's features into scene objects and links them to the components that
 * run them. addRoadFurniture goes through the lists in turn and puts everything under one parent.
 * A toll gate is the most tightly joined: its entry, exit and whole-lane zones all refer to one
 * gate component, which in turn holds the arm and a blocker. addBarrierArm is also open to other
 * callers that need a working arm.
 */
#include "content/traffic/RoadFurniture.h"

#include "content/traffic/Zones.h"
#include "content/vehicles/VehicleBody.h"
#include "platform/math/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "platform/ui/dotmatrix/DotMatrix.h"
#include "traffic/junctions/Blockers.h"
#include "traffic/parking/QENCarPark.h"
#include "traffic/roadside/SpeedZones.h"
#include "traffic/roadside/TollGates.h"

namespace vantor {
namespace {

// Eight stripes of 0.5 make an arm 4 long. The first is centred at 0.25 and the last at 3.75, so
// the origin is the arm's end and a turn about it lifts the whole arm.
MeshPtr makeArm() {
    constexpr int kStripes = 8;
    constexpr float kStripe = 0.5f;
    MeshBuilder mesh;
    for (int i = 0; i < kStripes; ++i) {
        mesh.color = Color::hex(i % 2 ? 0xd4261f : 0xf2f2ee);
        mesh.box(kRight * kStripe * (float(i) + 0.5f), {kStripe, 0.14f, 0.06f});
    }
    return mesh.finish();
}

MeshPtr makeArmPost() {
    MeshBuilder mesh;
    mesh.color = Color::hex(0xe8b01c);
    // Reaches from 1 below the pivot to 0.2 above it, so the pivot has to be 1 above the ground.
    // In depth it starts at 0.04, just clear of the arm, which is 0.06 thick.
    mesh.roundedBox({0, -0.4f, 0.2f}, {0.36f, 1.2f, 0.32f}, 0.04f);
    return mesh.finish();
}

void addTollGate(Object& parent, const TollLane& toll) {
    constexpr float kWidth = 2.5f;
    constexpr float kEntry = -8; // From the booth.
    constexpr float kExit = 7;
    Object& root = parent.addChild("Toll gate");
    auto& gate = root.add<QenPedagio>();
    gate.objetoPraRotacionar = addBarrierArm(root, toll.armPivot);
    gate.grausGirar = 85;
    // Behind the entry, so that the vehicle that switches them on has passed them.
    gate.objBloqueio = addBlocker(root, toll.booth.moved(0, 0, kEntry - 3));
    addRoadZone(root, "Entry", toll.booth.moved(0, 0, kEntry), {kWidth, 1}).add<QenPedagioEntrada>().scriptPedagio =
        gate;
    addRoadZone(root, "Exit", toll.booth.moved(0, 0, kExit), {kWidth, 1}).add<QenPedagioSaida>().scriptPedagio = gate;
    // With entry at -8 and exit at 7 the middle is -0.5 and the length 17, so this zone runs from
    // -9 to 8 and covers both of the others.
    auto& oneAtATime =
        addRoadZone(root, "Gate", toll.booth.moved(0, 0, (kEntry + kExit) / 2), {kWidth, kExit - kEntry + 2})
            .add<QenPedagioUmPorVez>();
    oneAtATime.scriptPedagio = gate;
    oneAtATime.objBloqueioUmPorVez = addBlocker(root, toll.booth.moved(0, 0, kEntry - 4));
    oneAtATime.objBloqueioUmPorVez->setActive(false);
}

void addSpeedCamera(Object& parent, const SpeedCameraSite& site) {
    constexpr float kMeasuresBefore = 20; // While the driver can still read the display.
    auto& radar = addRoadZone(parent, "Speed camera", site.road.moved(0, 0, -kMeasuresBefore), {site.width - 1, 1})
                      .add<QenRadar>();
    radar.maxSpeedAllowed = int(site.limitKmh);
    // A limit of 60 gives AI speeds from 46 to 61, so some drivers may pass just above the limit.
    radar.minAISpeed = radar.maxSpeedAllowed - 14;
    radar.maxAISpeed = radar.maxSpeedAllowed + 1;
    Object& display = addObjectAt(parent, "Speed display", site.display.moved(0, 0, 0.02f).turnedBack());
    display.setLayer(0);
    radar.dotMatrix = display.add<DotMatrix>();
    radar.dotMatrix->letters = 3;
    radar.dotMatrix->size = {1.15f, 0.6f};
}

void addParking(Object& parent, const TileFeatures& features) {
    for (const Spot& spot : features.carParking) addObjectAt(parent, "Parking", spot).add<QENCarPark>();
    Rng rng("garage " + features.tile.name());
    for (const Spot& spot : features.busParking) {
        // The draw comes before the check, so a template that fails to load leaves its spot empty
        // without changing the choice for later spots.
        const auto exterior = Resources::load<Template>(rng.chance(0.5f) ? "busExteriors/zok" : "busExteriors/ID770");
        if (!exterior) continue;
        Object& bus = addObjectAt(parent, "Parked bus", spot);
        bus.setLayer(0);
        bus.add<desativaBusaoEstacionado>();
        exterior->build(bus);
    }
}

} // namespace

Object& addBarrierArm(Object& parent, const Spot& pivot) {
    Object& post = addObjectAt(parent, "Barrier", pivot);
    post.setLayer(0);
    addRenderer(post, Resources::cached<Mesh>("barrier post", makeArmPost), bodywork::paintMaterial());
    // The arm is a child of the post, and it is the arm that is returned: turning it leaves the
    // post standing.
    return addModel(post, "Arm", Resources::cached<Mesh>("barrier arm", makeArm), bodywork::paintMaterial()).object();
}

void addRoadFurniture(Object& parent, const TileFeatures& features) {
    addParking(parent, features);
    for (const TollLane& toll : features.tollLanes) addTollGate(parent, toll);
    for (const SpeedCameraSite& site : features.speedCameras) addSpeedCamera(parent, site);
    for (const RoadZone& zone : features.slowZones)
        addRoadZone(parent, "Slow zone", zone.middle, zone.size).add<NaoReclamaDaVelocidadeBaixa>();
    // Only in bus lanes: anywhere else the blocker would stop cars too.
    for (const BusStopSite& stop : features.stops) {
        constexpr float kPastTheStop = 12;
        if (stop.kind != StopKind::Median) continue;
        // The blocker hangs from the parent, not from the halt, which only refers to it.
        parent.addChild("Bus halt").add<pontoBusAIv1>().objBloqueio =
            addBlocker(parent, stop.bus.moved(0, 0, kPastTheStop));
    }
}

} // namespace vantor
