/*
 * Builds small demonstration scenes, each by a function that receives a plot and hangs its objects
 * there. registerTrafficExhibits ties these functions to their titles. The older driver and the
 * simple car both circle the ring from addRing, and the barrier, crash zone and blocker are placed
 * by the same radius so that they lie on its path. Two things live outside their plot: the copier,
 * which is a root object, and the trains, which belong to the plot's parent.
 */
#include "content/traffic/TrafficExhibits.h"

#include "content/maps/scenes/Exhibits.h"
#include "content/traffic/RoadFurniture.h"
#include "content/traffic/Zones.h"
#include "content/vehicles/VehicleTemplates.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Animator.h"
#include "platform/vehicle/WheelCollider.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"
#include "traffic/drivers/VehicleExtras.h"
#include "traffic/junctions/TrafficLights.h"
#include "traffic/liveries/SkinManagers.h"
#include "traffic/pools/MapLimits.h"
#include "traffic/roadside/TollGates.h"
#include "traffic/simple/WheeledVehicles.h"
#include "traffic/spawning/SpawnPoints.h"
#include "traffic/trains/Train.h"
#include "traffic/trains/WaiPointTrem.h"
#include "traffic/waypoints/PosicionadorDePathsProTrafegoRuntime.h"
#include "traffic/waypoints/WaiPointQEN.h"

namespace vantor {

using bodywork::RoadStyle;

namespace {

constexpr float kRingRadius = 9;

class BarrierAnimator : public Animator {
public:
    // Must be set before the first animate(), which uses it unchecked.
    Ref<Object> arm;

private:
    void animate(float dt) override {
        // Opens to 85 degrees while "abre" is 1 and closes at any other value. At 160 degrees a
        // second the full swing takes about 0.53 seconds, and a change of mind halfway turns back
        // from the current angle.
        degrees_ = moveTowards(degrees_, getInt("abre") == 1 ? 85.0f : 0.0f, 160 * dt);
        arm->setLocalEuler({0, 0, degrees_});
    }

    float degrees_ = 0;
};

/// Nothing else starts the older driver, or brings it back when it has been left far behind.
class OlderDriverStarter : public Component {
public:
    Ref<Object> firstNode;

private:
    void onStart() override {
        car_ = instantiateUnder(olderTrafficCarTemplate(RoadStyle::Saloon, 0x2f6b4f), object());
        // Tries at once and then every ten seconds, so a car that has been switched off waits ten
        // seconds at most.
        repeatTimer("Start", 0, 10, [this] { start(); });
    }

    // Touches only an inactive car; one that is still driving is left alone.
    void start() {
        if (!car_ || car_->active()) return;
        // Node and position are set while the car is still inactive, so that it wakes at the start
        // of the ring and not where it was left.
        car_->get<RoadDriver>()->waypoint = firstNode;
        car_->setPosition(firstNode->position());
        car_->setActive(true);
    }

    Ref<Object> car_;
};

// Sixteen nodes stand 22.5 degrees apart, from straight ahead round by the right. `loop` joins the
// last to the first. Callers may rely on child 0 being the first node, because nothing else is
// added to the ring.
Object& addRing(Object& plot) {
    constexpr int kNodes = 16;
    Object& ring = plot.addChild("Ring");
    ring.add<AutoNextWaypoints>().loop = true;
    for (int i = 0; i < kNodes; ++i) {
        auto& node =
            ring.addChild({}, angleAxis(360.0f * float(i) / kNodes, kUp) * kForward * kRingRadius).add<WaiPointQEN>();
        node.aplicarMultiplicadorVelocidade = true;
        node.multiplicadorVelocidade = 0.45f;
    }
    return ring;
}

void addOlderDriver(Object& plot) {
    plot.add<OlderDriverStarter>().firstNode = addRing(plot).child(0);
    // Traffic runs from the front round to the right, so at this point it is heading backwards,
    // hence -kForward.
    const Spot east{kRight * kRingRadius, -kForward};
    Object& gate = addRoadZone(plot, "Animated barrier", east, {3, 8});
    // The pivot is 2 to the left of the path and 1 up. As the arm is 4 long and reaches right, it
    // spans from -2 to 2 across the lane.
    gate.add<BarrierAnimator>().arm = addBarrierArm(plot, east.moved(-2, 1, 2));
    gate.add<pedagio>();
    addRoadZone(plot, "Crash zone", {kForward * kRingRadius}, {2, 2}).add<PlayerCollision>();

    auto& lights = plot.add<QENAI_TrafficLights>();
    // Phases and times go together by index: 12 for "Go", an empty object that holds nobody up,
    // then 5 for the blocker on the left side of the ring.
    lights.Phases = {plot.addChild("Go"), addBlocker(plot, {-kRight * kRingRadius})};
    lights.eachPhaseTimer = {12, 5};
}

void addSpawnPoints(Object& plot) {
    Object& lane = plot.addChild("Lane");
    lane.add<AutoNextWaypoints>();
    for (const float x : {-4.0f, 3.0f, 10.0f})
        lane.addChild({}, kRight * x).add<WaiPointQEN>().doExtraCheckAtFront = true;
    auto& groups = plot.add<AtivaTrafegoStart>();
    auto& cars = addObjectAt(plot, "Cars", {-kRight * 10.0f, kRight}).add<QENSpawnCar>();
    auto& buses = addObjectAt(plot, "Buses", {-kRight * 10.0f, kRight}).add<QENSpawnCarCustom>();
    // Cars and buses start from the same place, 6 behind the node at x = -4, and share it as their
    // first target.
    cars.proximoPathProAI = buses.proximoPathProAI = lane.child(0);
    groups.objsDoTrafegoCarros = {cars.object()};
    groups.objsDoTrafegoOnibus = {buses.object()};
    auto& limits = plot.add<LimitarTrafegoNesseMapa>();
    limits.limitAICars = 30;
    limits.limitAIBuses = 3;
    plot.add<QenSkinManager>().grupoDeSkins.resize(1);
    plot.addChild("Path recorder").add<PosicionadorDePathsProTrafegoRuntime>();

    // It takes its local position for a world one, so it is a root.
    Object& copier = Object::create("Two copies");
    // As a root it gets a world position, worked out from the plot once; it would not follow if
    // the plot were moved later.
    copier.setPosition(plot.toWorldPoint(kForward * 7.0f));
    copier.add<QENSpawnBusAUTOMATICO>().carrosPraSpawn = parkedCarTemplate(RoadStyle::Van, 0xe0a81f);
}

// `Wheels` needs the lists ColisorRodas and MeshRodas. Both are filled in the same order, left
// then right for each axle, so one index means the same wheel in both.
template <class Wheels> Wheels& addWheeledBody(Object& plot, Vec3 position, RoadStyle style) {
    const auto model = bodywork::roadModel(style, 0x1f4f96);
    Object& root = plot.addChild("Wheeled vehicle", position);
    const bodywork::Fittings fittings = bodywork::show(root, *model, false);
    // Taking 0.3 off the height and raising the centre by half of that keeps the top where it was
    // and lifts the underside by 0.3, so the wheels and not the box meet the ground.
    addBox(root, model->box.size() - kUp * 0.3f, model->box.center() + kUp * 0.15f);
    root.add<RigidBody>().setMass(1500);
    auto& wheels = root.add<Wheels>();
    for (std::size_t axle = 0; axle < model->hubs.size(); ++axle) {
        for (const float side : {-1.0f, 1.0f}) {
            // Uses only the right-hand extent, so the model has to be symmetrical about its
            // middle.
            const Vec3 offset = kRight * side * model->box.max.x;
            auto& wheel = root.addChild("Wheel", model->hubs[axle] + offset + kUp * 0.1f).add<WheelCollider>();
            // A hub's height above the ground is also its wheel's radius.
            wheel.radius = model->hubs[axle].y;
            wheel.springRate = 35000;
            wheel.damperRate = 3500;
            wheels.ColisorRodas.emplace_back(wheel);
            // An axle is one mesh, which follows its right wheel.
            Object& mesh = root.addChild("Wheel mesh", model->hubs[axle] + offset);
            // The left mesh object stays empty but is still listed, which keeps the two lists
            // equally long.
            if (side > 0) fittings.wheels[axle]->setParent(mesh);
            wheels.MeshRodas.emplace_back(mesh);
        }
    }
    return wheels;
}

void addSimpleVehicles(Object& plot) {
    // Both vehicles start 0.1 above the ground and settle on their springs.
    auto& car = addWheeledBody<VeiculoSimplesANTIGOCOMAI>(plot, {-4, 0.1f, 0}, RoadStyle::Hatchback);
    car.EhAI = true;
    car.torque = 60;
    car.waypointContainer = addRing(plot);
    addWheeledBody<VeiculoTrailerRodas>(plot, {4, 0.1f, 0}, RoadStyle::Van);
}

/// The trains are longer than a plot, so they stand along the back of the yard.
void addTrains(Object& plot) {
    constexpr float kEdge = kExhibitYardSize / 2 - 2;
    // Needs a plot that has a parent, as the siding is attached there.
    Object& siding = addObjectAt(*plot.parent(), "Siding", {{kEdge - 20, 0, -kEdge}, kRight});
    siding.add<QenTrem1Pool>();
    float beside = 0;
    for (const TiposTrem kind : {TiposTrem::cargas, TiposTrem::suburbio, TiposTrem::metro}) {
        auto& standing = siding.add<QenTremParadoRandom>();
        standing.chanceDeAparecerEm100 = 100;
        // `beside` goes 0, 4, 8, so the trains stand 4 apart and each starts 20 further back than
        // the one before.
        standing.objPraAtivar = siding.addChild("Standing train", {-beside, 0, -5 * beside});
        addStandingTrain(*standing.objPraAtivar, kind);
        beside += 4;
    }

    Object& track = siding.addChild("Track");
    track.add<AutoNextWaypointsTrem>();
    for (const float z : {20.0f, 60.0f, 100.0f}) track.addChild({}, kForward * z).add<WaiPointTrem>();
    auto& spawner = siding.add<QenTrem1Spawner>();
    spawner.tipoTremPraSpawn = TiposTrem::custom;
    // The track has to exist by now, because the template is given its first node.
    spawner.specificTrain = trainTemplate(TiposTrem::metro, track.child(0));
}

void addCarPark(Object& plot) {
    using enum RoadStyle;
    constexpr std::pair<RoadStyle, std::uint32_t> kCars[] = {{Hatchback, 0xb3202a}, {Saloon, 0xb4b9bf},
                                                             {Estate, 0x1f4f96},    {PickUp, 0xeeeeea},
                                                             {Van, 0xe0a81f},       {BoxLorry, 0x2a7d4b}};
    // Six models, 3.5 apart, take x from -9 to 8.5.
    Vec3 place{-9, 0, 0};
    for (const auto& [style, paint] : kCars) {
        parkedCarTemplate(style, paint)->build(plot.addChild("Model", place));
        place.x += 3.5f;
    }
    Object& tractor = addObjectAt(plot, "Model", {{6, 0, -8}, kRight});
    parkedCarTemplate(Tractor, 0xc22a23)->build(tractor);
    // As a child of the tractor the trailer shares its heading. Its origin lies kTrailerReach
    // behind the hitch, so a change to either constant moves the coupling.
    parkedCarTemplate(TankTrailer, 0xc22a23)
        ->build(tractor.addChild("Trailer", kForward * (bodywork::kHitchZ - bodywork::kTrailerReach)));
}

} // namespace

void registerTrafficExhibits() {
    addExhibit("Traffic models", addCarPark);
    addExhibit("Older traffic driver", addOlderDriver);
    addExhibit("Spawn points", addSpawnPoints);
    addExhibit("Simple vehicles", addSimpleVehicles);
    addExhibit("Trains", addTrains);
}

} // namespace vantor
