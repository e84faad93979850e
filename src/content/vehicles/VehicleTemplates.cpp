/*
 * Puts together traffic vehicles and trains from models, physics bodies, sounds and drivers, for
 * the most part as templates that fill a given root. Driven road vehicles share one path: the
 * model is shown or built, its wheels and lamps are collected, and then the trigger, the sounds
 * and the driver are added in that order. Trains are laid out backwards from their root, and the
 * first unit becomes the locomotive that the wagons refer to. Parked cars and standing trains use
 * the models without drivers or working lamps.
 */
#include "content/vehicles/VehicleTemplates.h"

#include "content/buses/BusDescription.h"
#include "content/buses/BusKit.h"
#include "content/buses/DisplayBus.h"
#include "content/sounds/Clips.h"
#include "content/sounds/TrafficSounds.h"
#include "content/vehicles/RailModels.h"
#include "core/SceneSwitches.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/vehicle/WheelCollider.h"
#include "sound/QenSomMotorManagerAI.h"
#include "traffic/QENAI_Traffic_System_Controller.h"
#include "traffic/drivers/NovoAI_SegueWaypoint.h"
#include "traffic/drivers/QENAI_Bus.h"
#include "traffic/drivers/QenTremTrailer.h"
#include "traffic/drivers/VehicleExtras.h"
#include "traffic/liveries/TrocaSkin_AI.h"
#include "traffic/trains/Train.h"

namespace vantor {

using namespace bodywork;

namespace {

constexpr float kEyeHeight = 0.85f; ///< Of the rays: it meets cars, buses and blockers.

// `mass` goes to the rigid body and also scales the crash wheels; the rest is handed to the driver
// or picks its sounds.
struct RoadManners {
    TrafficVoice voice;
    float mass;
    float accel;
    float speedLimit;
};
constexpr RoadManners kCarManners{TrafficVoice::Car, 1200, 0.34f, 9.8f};
constexpr RoadManners kLorryManners{TrafficVoice::Lorry, 8000, 0.31f, 8.8f};
constexpr RoadManners kBusManners{TrafficVoice::Bus, 11000, 0.31f, 9};

// The box is a trigger, which detects without pushing back, and a kinematic body is moved by code
// and not by forces. The mass therefore matters only once something makes the body dynamic.
void addTrafficBody(Object& root, const Bounds& box, float mass) {
    root.setTag(Traffic::strTagAIBus);
    addBoxTrigger(root, box.size(), box.center());
    auto& body = root.add<RigidBody>();
    body.setMass(mass);
    body.setKinematic(true);
}

void wire(TrafficUnit& unit, const Fittings& fittings, const TrafficSounds& sounds) {
    unit.Wheels = fittings.wheels;
    unit.objLuzFarol = fittings.lamps[Head];
    unit.objLuzFreio = fittings.lamps[Brake];
    unit.objLuzSetaD = fittings.lamps[RightBlinker];
    unit.objLuzSetaE = fittings.lamps[LeftBlinker];
    unit.somParado = sounds.standing;
    unit.somAndando = sounds.moving;
}

Object& addCrashWheels(Object& root, const Bounds& box, float mass) {
    constexpr float kRadius = 0.32f;
    Object& wheels = root.addChild("Crash wheels");
    wheels.setActive(false);
    for (const float x : {box.min.x, box.max.x}) {
        for (const float z : {box.min.z, box.max.z}) {
            // The box's corners are drawn in to 0.9 across and 0.65 along, measured from the
            // root's origin and not from the box's centre.
            auto& wheel = wheels.addChild("Wheel", {x * 0.9f, kRadius + 0.1f, z * 0.65f}).add<WheelCollider>();
            wheel.radius = kRadius;
            // In proportion to the mass, so that light and heavy vehicles sit alike: 1200 gives a
            // spring of 30000 and a damper of 3000, 8000 gives 200000 and 20000.
            wheel.springRate = mass * 25;
            wheel.damperRate = mass * 2.5f;
            wheel.brakeTorque = mass * 0.4f;
        }
    }
    return wheels;
}

/// The driver switches the vehicle off as it is created, so it must be the last component.
template <class Driver>
Driver& addDriver(Object& root, const Bounds& box, const Fittings& fittings, const RoadManners& manners) {
    // Body and sounds go on first for that reason. The model is in place by then too, since
    // `fittings` can only come from it.
    addTrafficBody(root, box, manners.mass);
    const TrafficSounds sounds = fitTrafficSounds(root, manners.voice);
    auto& driver = root.add<Driver>();
    wire(driver, fittings, sounds);
    driver.posicaoDosRaycast = root.addChild("Nose", {0, kEyeHeight, box.max.z - 0.05f});
    driver.wheelCollidersColisao = addCrashWheels(root, box, manners.mass);
    driver.accel = manners.accel;
    driver.speedLimit = manners.speedLimit;
    driver.inertia = 1.03f; // As soft as still stops in time at 30 frames a second, once the boost has divided it.
    driver.distanceFromCarAhead = driver.distanceFromCarAheadDefault = 4.5f;
    // Cars are many, and make do with the plain two clips.
    driver.useNewSoundSystem = manners.voice != TrafficVoice::Car;
    driver.somMngAI = sounds.manager;
    // Done for every voice, so the sounds must come with a manager even for cars.
    sounds.manager->object().setActive(false);
    driver.ASsomFreioPisada = sounds.airBrake;
    driver.multiSomFreioPisada = sounds.airBrakeClips;
    return driver;
}

void addTrailer(NovoAI_SegueWaypoint& driver, const Model& model) {
    // -1.6 - 8 puts the trailer's origin 9.6 behind the tractor's. Its kingpin, 8 further forward,
    // then falls on the hitch at -1.6.
    Object& root = driver.object().addChild("Trailer", kForward * (kHitchZ - kTrailerReach));
    addTrafficBody(root, model.box, kLorryManners.mass);
    auto& trailer = root.add<QenTremTrailer>();
    wire(trailer, show(root, model, true), {});
    trailer.vagaoDaFrente = driver.object().addChild("Hitch", kForward * kHitchZ);
    trailer.scriptDoVagaoDaFrente = driver;
    trailer.distanciaPraPararDoWaypoint = kTrailerReach;
    driver.trailers.emplace_back(root);
}

/// Now and then a car has a noisy exhaust.
void addDrone(Object& root) {
    AudioSource& drone = addLoopAt(root, "traffic/lorry_idle", {}, 2, 0.5f);
    drone.pitch = 1.7f;
    drone.setEnabled(false);
    root.add<somCarroAleatorioTocaOuNao>().meuSom = drone;
}

/// A glowing copy of one of a bus's lamps, switched off.
Ref<Object> addLitCopy(Object& bus, std::string_view lampName) {
    const Ref<Object> lamp = bus.findDescendant(lampName);
    // A bus without a lamp of this name gives an empty reference. A lamp that is found must have a
    // renderer, because the copy takes its mesh.
    if (!lamp) return {};
    const MaterialPtr glow = Resources::cached<Material>("traffic bus lamps", [] {
        const MaterialPtr material = makeMaterial(Shader::Unlit, {}, busTexture("trimLit"));
        material->decalLevel = 1;
        return material;
    });
    Renderer& lit = addModel(*lamp, "Lit", lamp->get<Renderer>()->mesh(), glow);
    lit.castShadows = false;
    lit.object().setActive(false);
    return lit.object();
}

Fittings busFittings(Object& bus) {
    // The order must be that of `Lamp`, as `wire` picks them out by its values.
    Fittings fittings{.lamps = {addLitCopy(bus, "lights_ext_low_beam"), addLitCopy(bus, "lights_ext_break"),
                                addLitCopy(bus, "lights_ext_right_blinkers"),
                                addLitCopy(bus, "lights_ext_left_blinkers")}};
    if (const Ref<Object> tailLamps = addLitCopy(bus, "lights_ext_common")) {
        // Active below the headlamps' copy, the tail lamps show whenever that parent is on and
        // need no switching of their own.
        tailLamps->setParent(fittings.lamps[Head]);
        tailLamps->setActive(true);
    }
    for (const Ref<Object>& part : bus.children()) {
        if (part->name().starts_with("WLL") || part->name().starts_with("WRR")) fittings.wheels.push_back(part);
    }
    return fittings;
}

// The first style leads, and `trainTemplate` makes the locomotive of it. Kinds other than `metro`
// and `cargas` get the suburban train.
std::vector<RailStyle> consistOf(TiposTrem kind) {
    using enum RailStyle;
    if (kind == TiposTrem::metro) return {MetroCab, MetroCar, MetroCar, MetroCar};
    if (kind == TiposTrem::cargas) return {Diesel, Hopper, Hopper, Hopper, Tanker, Tanker, Container, Container};
    return {SuburbanCab, SuburbanCar, SuburbanCar, SuburbanCar};
}

/// Calls `add` with a child for each unit, coupled up behind the root.
void layOutTrain(Object& root, TiposTrem kind, const std::function<void(Object&, const Model&)>& add) {
    constexpr float kCoupling = 0.8f;
    float front = 0;
    for (const RailStyle style : consistOf(kind)) {
        const auto model = railModel(style);
        // Places the unit's nose at `front`, wherever its origin is. With boxes from -10 to 10 the
        // first unit stands at -10, `front` drops to -20.8 and the second stands at -30.8, which
        // leaves the 0.8 between them.
        add(root.addChild("Unit", kForward * (front - model->box.max.z)), *model);
        front -= model->box.size().z + kCoupling;
    }
}

} // namespace

TemplatePtr trafficCarTemplate(RoadStyle style, std::uint32_t paint) {
    return makeTemplate("Traffic car", [=](Object& root) {
        const auto model = roadModel(style, paint);
        // Relies on the order of `RoadStyle`: all from `BoxLorry` on are lorries, while a van
        // still has a car's manners. Mind this when adding a style.
        const bool lorry = style >= RoadStyle::BoxLorry;
        if (!lorry && SceneSwitches::usarSomCarros) addDrone(root);
        auto& driver = addDriver<NovoAI_SegueWaypoint>(root, model->box, show(root, *model, true),
                                                       lorry ? kLorryManners : kCarManners);
        // Odd paint values bring a tank and even ones a box, so a template builds the same pair
        // each time. The trailer's components go on a child, which leaves the driver last on the
        // root.
        if (style == RoadStyle::Tractor)
            addTrailer(driver, *roadModel(paint % 2 ? RoadStyle::TankTrailer : RoadStyle::BoxTrailer, paint));
    });
}

TemplatePtr olderTrafficCarTemplate(RoadStyle style, std::uint32_t paint) {
    return makeTemplate("Older traffic car", [=](Object& root) {
        const auto model = roadModel(style, paint);
        addDriver<NovoAI_SegueWaypointV1>(root, model->box, show(root, *model, true), kCarManners);
    });
}

TemplatePtr parkedCarTemplate(RoadStyle style, std::uint32_t paint) {
    return makeTemplate("Parked car", [=](Object& root) {
        const auto model = roadModel(style, paint);
        show(root, *model, false);
        // A solid box, where driven cars have a trigger.
        if (SceneSwitches::temColisao) addBox(root, model->box.size(), model->box.center());
    });
}

TemplatePtr trafficBusTemplate(const std::string& code) {
    // `code` must be that of a known bus, as the result is used at once. The template holds a
    // reference to the description, which must live as long as it does.
    const BusDescription& bus = *findBusDescription(code);
    return makeTemplate("Traffic bus", [&bus, exterior = exteriorBusTemplate(bus)](Object& root) {
        exterior->build(root);
        auto& changer = root.add<TrocaSkin_AI>();
        changer.nomeDoOnibusAI = bus.code;
        // Collected before `busFittings` adds the lit lamp copies, so those are not among the
        // parts to repaint.
        changer.pecasPraMudarSkin = liveryRenderers(root);
        root.add<QENAI_Bus>();
        root.add<BusaoParador>();
        const Bounds box{{-bus.halfWidth(), 0.3f, bus.rearOf(0)}, {bus.halfWidth(), bus.body.height, bus.frontOf(0)}};
        addDriver<NovoAI_SegueWaypoint>(root, box, busFittings(root), kBusManners);
    });
}

TemplatePtr trainTemplate(TiposTrem kind, Ref<Object> firstNode) {
    return makeTemplate("Train", [=](Object& root) {
        auto& train = root.add<QenTremRoot>();
        root.add<QenTrem1Disabler>();
        layOutTrain(root, kind, [&](Object& unit, const Model& model) {
            addTrafficBody(unit, model.box, 40000);
            // The first unit finds no locomotive here, takes the path below and enters itself as
            // the last step. Later units find it and become wagons, so the leading unit has to be
            // laid out first.
            if (train.scriptLocomotiva) {
                auto& wagon = unit.add<NovoAI_SegueWaypointTremVagao>();
                wire(wagon, show(unit, model, true), fitTrafficSounds(unit, TrafficVoice::Wagon));
                wagon.scriptRootTrem = train;
                wagon.scriptLocomotiva = train.scriptLocomotiva;
                return;
            }
            auto& locomotive = unit.add<NovoAI_SegueWaypointTrem>();
            wire(locomotive, show(unit, model, true), fitTrafficSounds(unit, TrafficVoice::Locomotive));
            locomotive.scriptRootTrem = train;
            locomotive.posicaoDosRaycast = unit.addChild("Nose", {0, kEyeHeight, model.box.max.z - 0.05f});
            locomotive.waypoint = firstNode;
            locomotive.speedLimit = 14;
            locomotive.distanceFromCarAhead = 8;
            train.scriptLocomotiva = locomotive;
        });
    });
}

void addStandingTrain(Object& root, TiposTrem kind) {
    // Shares the layout of a running train and so its spacing, but adds no bodies, sounds or
    // lamps.
    layOutTrain(root, kind, [](Object& unit, const Model& model) { show(unit, model, false); });
}

} // namespace vantor
