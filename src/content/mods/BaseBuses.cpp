// A base bus is a bare, drivable chassis. Every part of it starts at the bus's origin, so that a mod gives all its
// positions in the one space of its models. No name here may hold a mesh tag: the loader would act on it.
#include "content/mods/BaseBuses.h"

#include <algorithm>

#include "bus/doors/Catraca.h"
#include "bus/doors/QENCtrlPortasPeds.h"
#include "bus/parts/spawnMotorista.h"
#include "bus/signs/TrocaItinerario.h"
#include "content/buses/BusEffects.h"
#include "content/buses/BusKit.h"
#include "content/buses/BusMirrors.h"
#include "content/buses/model/Solids.h"
#include "content/mods/BaseBusPlans.h"
#include "content/sounds/BusSoundSet.h"
#include "content/sounds/Clips.h"
#include "controls/bridges/ModularInputQen.h"
#include "mods/SetupModsQenBus.h"
#include "mods/loader/BaseBusNames.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Resources.h"
#include "platform/vehicle/modular/ModularAudio.h"
#include "platform/vehicle/modular/ModularDeviceInput.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "platform/vehicle/rig/RigBuilder.h"

namespace vantor {
namespace {

// Each section has this mass, whatever its length, so a bus of three sections weighs 43500.
constexpr float kSectionMass = 14500;
constexpr float kHalfWidth = 1.25f;
/// A van's. A mod may give a collision box of no size, which alone would let the first bump flip the bus.
const Vec3 kLeastInertiaPerKg{2.5f, 2.5f, 0.6f};

// What the build steps share. bodies[i] belongs to plan.sections[i], and the list is empty until
// addSections fills it, so the steps that go through the bodies must run after that one.
struct BaseBus {
    const BaseBusPlan& plan;
    Object& root;
    QENControlesBus& controller;
    SetupModsQenBus& setup;
    std::vector<Ref<Object>> bodies;

    float nose() const { return plan.sections[0].front; }
};

// The root itself is the body of the first section, and the rear sections become its children. A
// bus of one section leaves rootT1Tech and rootT2Tech unset, which addRig later tests. Three
// sections are the limit: a fourth in a plan would get no body here.
void addSections(BaseBus& bus) {
    SetupModsQenBus& setup = bus.setup;
    bus.controller.meshRootPrasCamadas = bus.root.addChild("meshes");
    bus.bodies = {bus.root};
    // Takes the setup's fields by reference, so one call fills both the body and its holder of
    // meshes.
    const auto addRear = [&](const char* name, Ref<Object>& body, Ref<Object>& meshes) {
        body = bus.root.addChild(name);
        body->setTag("Player2"); // Traffic tells the bus by the tag of the section that it sees.
        meshes = body->addChild("meshes");
        bus.bodies.push_back(body);
    };
    if (bus.plan.sections.size() > 1) addRear("rear section", setup.rootT1Tech, setup.rootT1Meshes);
    if (bus.plan.sections.size() > 2) addRear("last section", setup.rootT2Tech, setup.rootT2Meshes);
}

/// Also gives each section its box and the holders of its wheels' models.
RigLayout layOut(const BaseBus& bus) {
    RigLayout layout{.kind = bus.plan.kind};
    // Counts on across the sections, because the wheel arrays of the setup are indexed over the
    // whole bus from front to back. The longest plans, truck_6x2_3 and truck_6x4_3, use six slots.
    int axles = 0;
    for (std::size_t i = 0; i < bus.bodies.size(); ++i) {
        const BaseBusPlan::Section& plan = bus.plan.sections[i];
        // The body's origin is not the middle of a rear section, so the box has to be shifted. For
        // a section from -5 to -12 the middle is -8.5 and the box is 7 long.
        const float middle = (plan.front + plan.rear) / 2;
        addBox(*bus.bodies[i], {2 * kHalfWidth, 2.6f, plan.front - plan.rear}, {0, 1.8f, middle});
        SectionLayout section{bus.bodies[i], kSectionMass, {0, 1, middle}, {}, {0, 0.8f, plan.hitch}};
        Object& holders = bus.bodies[i]->addChild("wheel models");
        if (i == 0) bus.setup.rootWheelMeshes = holders;
        for (const auto& [z, role] : plan.axles) {
            // Roles are bit flags: SteeredAndDriven is 1 | 2 = 3 and sets both of these, while
            // Trailing is 0 and sets neither.
            AxleLayout axle{z, bool(role & BaseBusPlan::Steered), bool(role & BaseBusPlan::Driven)};
            // The holder sits at the wheel's hub, half a track to the side and one radius up, so a
            // wheel model should have its origin at its centre.
            axle.leftVisual = holders.addChild("left wheel", {-axle.track / 2, axle.radius, z});
            axle.rightVisual = holders.addChild("right wheel", {axle.track / 2, axle.radius, z});
            bus.setup.parentLeftWheel[axles] = axle.leftVisual;
            bus.setup.parentRightWheel[axles++] = axle.rightVisual;
            section.axles.push_back(axle);
        }
        // Added only after the loop, because push_back stores a copy and later axles would not
        // reach it.
        layout.sections.push_back(section);
    }
    return layout;
}

/// Heard only from a mod that brings no sounds.
void addOwnSounds(const BaseBus& bus, const ModularRig& rig) {
    constexpr std::pair<ModularAudio::Loop, const char*> kLoops[] = {{ModularAudio::Idle, "engine/city/idle_outside"},
                                                                     {ModularAudio::Low, "engine/city/mid_outside"},
                                                                     {ModularAudio::High, "engine/city/high_outside"}};
    // The sources sit on the root, but the engine they follow is the driven controller, which can
    // belong to a rear section.
    auto& audio = bus.root.add<ModularAudio>();
    audio.engineOf = rig.driven;
    for (const auto& [loop, clip] : kLoops) audio.engineSources[loop] = addSound(bus.root, clip, 0);
    bus.setup.AudSourceOffRoad = addSound(bus.root, "vehicle/offroad", 0);
}

// The order matters: layOut makes the boxes and wheel holders, addRigBodies works from that
// layout, and only then can each body be asked for its RigidBody. The controller's fields come
// last, since they point at what the earlier steps made.
void addRig(const BaseBus& bus) {
    SetupModsQenBus& setup = bus.setup;
    const RigLayout layout = layOut(bus);
    const auto joints = addRigBodies(layout);
    // For a section of 14500 the floor comes to 36250 about x and y, and to 8700 about z, the axis
    // it would roll over.
    for (const auto& body : bus.bodies) body->get<RigidBody>()->setLeastInertiaPerKg(kLeastInertiaPerKg);
    if (joints.size() > 0) setup.jointT1 = joints[0];
    if (joints.size() > 1) setup.jointT2 = joints[1];

    const ModularRig rig = addModularRig(layout);
    setup.rootWheelColliders = rig.wheelRoots[0];
    // Copies from the first slot on without checking sizes, so the setup's arrays must have room
    // for the wheels of the longest plan.
    std::ranges::copy(rig.leftWheels, setup.clLeftWheel.begin());
    std::ranges::copy(rig.rightWheels, setup.clRightWheel.begin());
    for (std::size_t i = 0; i < rig.controllers.size(); ++i) {
        setup.CoM[i] = rig.controllers[i]->centerOfMass;
        setup.Ackerman[i] = rig.controllers[i]->ackermannReference;
    }
    bus.root.add<ModularInputQen>();
    // These two inputs start disabled, so that they do not compete with ModularInputQen for the
    // same controls.
    bus.root.add<ModularStandardInput>().setEnabled(false);
    bus.root.add<ModularDeviceInput>().setEnabled(false);
    addOwnSounds(bus, rig);
    addImpactSounds(bus.root);

    QENControlesBus& controller = bus.controller;
    controller.scriptCarroTipo = tipoControleCarro::Modular;
    controller.corpoRigido = bus.root.get<RigidBody>();
    if (setup.rootT1Tech) controller.corpoRigidoT1 = setup.rootT1Tech->get<RigidBody>();
    if (setup.rootT2Tech) controller.corpoRigidoT2 = setup.rootT2Tech->get<RigidBody>();
    // True when the engine drives a section other than the first, as in articulated_pusher, whose
    // only driven axle is in the rear one. In articulated_puller the first section drives and the
    // extra reference stays unset.
    controller.usarScriptDirigivelTracao = rig.driven != rig.controllers[0];
    if (controller.usarScriptDirigivelTracao) controller.scriptDirigivelModularTracao = rig.driven;
    // Hung on the section that is driven rather than on the root, so the smoke follows the engine
    // through a bend.
    setup.smokeParticles = rig.driven->object().addChild("exhaust");
    makeExhaust(setup.smokeParticles->addChild("fumacaEscapamento"), controller);
}

// Makes the anchors for cameras, driver and ticket seller, and stores them in the setup so that a
// mod can move them. Most get no position here and some get an angle; the driver's head, for one,
// looks 9 degrees down.
void addViewsAndCrew(const BaseBus& bus) {
    SetupModsQenBus& setup = bus.setup;
    QENControlesBus& controller = bus.controller;
    Object& anchors = bus.root.addChild("CamPos");
    setup.posDriverHead = anchors.addChild("CabecaMotorista", {}, {9, 2, 0});
    setup.posPassengerCam = anchors.addChild("Tras");
    // The camera's place is a child of the head, so moving posDriverHead moves the driver's view
    // with it.
    controller.posicaoCamF1 = setup.posDriverHead->addChild("Motorista");

    const auto addMirror = [&](BusMirror mirror, Vec3 aim) -> Object& {
        Object& holder = bus.root.addChild("mirror camera", {}, aim);
        addMirrorCamera(holder, mirror);
        return holder;
    };
    // The controller and the setup hold the same camera object. A yaw of 180 looks straight back;
    // 186 here and 174 on the right turn each side mirror 6 degrees outwards.
    controller.camEspEsq = setup.camLeftMirror = addMirror(BusMirror::Left, {7, 186, 0});
    controller.camEspDir = setup.camRightMirror = addMirror(BusMirror::Right, {7, 174, 0});
    controller.camEspMeio = setup.camMiddleMirror = addMirror(BusMirror::Middle, {8, 180, 0});

    setup.posDriverHumanoid = bus.root.addChild("driver");
    setup.posDriverHumanoid->setTag("Motorista");
    setup.posDriverHumanoid->addChild("driver's seat").add<spawnMotorista>();
    setup.posTicketTakerHumanoid = bus.root.addChild("posCobrador");
    controller.posCatraca = bus.root.addChild("posCatraca");
    controller.posCatraca->add<Catraca>();
}

void addLampHolders(const BaseBus& bus) {
    SetupModsQenBus& setup = bus.setup;
    QENControlesBus& controller = bus.controller;
    // A mod has no separate model for the driver's view, so that slot of each lamp serves the last section.
    const auto addHolders = [&](const char* name, BusLightObjects& switched) {
        // Slot i belongs to section i: a plain bus fills slot 0 alone, and the biarticulated one
        // fills 0 to 2. The array is returned so that the setup holds the same objects that the
        // controller switches.
        for (std::size_t i = 0; i < bus.bodies.size(); ++i) switched[i] = addSwitchedOff(*bus.bodies[i], name);
        return switched;
    };
    setup.parentFarolAlto = addHolders("high beams", controller.objluzFarolAlto);
    setup.parentFarolBaixo = addHolders("low beams", controller.objluzFarolBaixo);
    setup.parentSetaDireita = addHolders("right blinkers", controller.objluzSetaDireita);
    setup.parentSetaEsquerda = addHolders("left blinkers", controller.objluzSetaEsquerda);
    setup.parentRe = addHolders("reversing lamps", controller.objluzRe);
    setup.parentFreio = addHolders("brake lamps", controller.objluzFreio);
    // The hazard lamp, like the stop request lamp below, has one holder on the root instead of one
    // in each section.
    controller.objLuzPiscaAlerta[Completo] = setup.parentPiscaAlerta = addSwitchedOff(bus.root, "hazard lamp");
    setup.parentLuzParadaSolicitadaPainel = addSwitchedOff(bus.root, "stop request lamp");
    controller.objluzParadaSolicitada[Completo] = setup.parentLuzParadaSolicitadaPainel;

    // Needs the holders made above. As a child of the first section's holder, the projector goes
    // on and off with it; for 4x2 it stands 6 ahead of the origin.
    setup.posProjectorFarolBaixo = setup.parentFarolBaixo[0]->addChild("projector", {0, 1.7f, bus.nose()});
    setup.posProjectorFarolAlto = setup.parentFarolAlto[0]->addChild("projector", {0, 1.7f, bus.nose()});
    makeHeadlampBeams(*setup.posProjectorFarolBaixo, *setup.posProjectorFarolAlto, controller);
    // Passes twice the nose as the length, which gives 12 for 4x2 and 14 for 6x2.
    addBlinkerZones(controller, kHalfWidth, 2 * bus.nose());
}

void addSaloonLights(const BaseBus& bus) {
    // The Light sits on a child of the switched holder, so switching the holder lights or darkens
    // it. Holder and slot are passed by reference, and the Light is returned for the setup to
    // keep.
    const auto addLight = [&](float z, Ref<Object>& holder, BusLightObjects& switched) -> Light& {
        switched[Completo] = holder = addSwitchedOff(bus.root, "saloon light", {0, 2.6f, z});
        Light& light = holder->addChild("light").add<Light>();
        light.color = Color::hex(0xf2f6ff);
        light.intensity = 0.5f;
        light.range = 6;
        // Limits the light to the bus's own layers, so that it does not brighten the road or other
        // vehicles.
        light.cullingMask = kBusLayers;
        return light;
    };
    SetupModsQenBus& setup = bus.setup;
    setup.luzInterna1 = addLight(3, setup.parentLuzInterna1, bus.controller.objluzInterna1);
    setup.luzInterna2 = addLight(0, setup.parentLuzInterna2, bus.controller.objluzInterna2);
    setup.luzInterna3 = addLight(-3, setup.parentLuzInterna3, bus.controller.objluzInterna3);
    // Shares the place of the middle lamp but has its own holder and slot, so it can be lit
    // without the other three.
    setup.luzInternaUnicaMobile = addLight(0, setup.parentLuzUnicaMobile, bus.controller.objLuzInternaUnicaMobile);
}

// Runs the build steps in the order they depend on: addSections fills the bodies that addRig and
// addLampHolders go through.
void buildBaseBus(Object& root, const BaseBusPlan& plan) {
    root.setTag("Player");
    root.setLayer(QENControlesBus::kBusLayer);
    // Braces are evaluated from left to right, so the controller is added before the setup script.
    // The last pair leaves bodies empty.
    BaseBus bus{plan, root, root.add<QENControlesBus>(), root.add<SetupModsQenBus>(), {}};
    bus.controller.temNovaSuspensao = true;
    root.add<QENCtrlPortasPeds>();
    root.add<TrocaItinerario>();
    root.add<carregaModScript>();
    addViewsAndCrew(bus);
    addSections(bus);
    addRig(bus);
    addLampHolders(bus);
    addSaloonLights(bus);
}

/// A metre square that shows to -z.
TemplatePtr lampQuadTemplate() {
    const MaterialPtr glow = makeMaterial(Shader::Additive, {}, busTexture("glow"));
    // Material and mesh are made once and captured, so every quad made from the template shares
    // them.
    return makeTemplate("QuadLuzes", [glow, quad = coachwork::solids::plate(1, 1).toMesh()](Object& root) {
        root.setLayer(QENControlesBus::kBusLayer);
        addRenderer(root, quad, glow).castShadows = false;
    });
}

} // namespace

void registerBaseBuses() {
    for (const BaseBusPlan& plan : baseBusPlans()) {
        // Each plan's value needs an entry in kBaseBusNames, as the search result is dereferenced
        // at once. Add a new plan to both tables.
        const std::string name(std::ranges::find(kBaseBusNames, plan.value, &BaseBusName::value)->resource);
        // The reference to the plan outlives this loop, because baseBusPlans returns a static
        // vector.
        const auto build = [&plan](Object& root) { buildBaseBus(root, plan); };
        // Captures by value, since name and build end with each round of the loop but the factory
        // stays registered.
        Resources::add<Template>(name, [=] { return makeTemplate(name, build); });
    }
    Resources::add<Template>("acessoriosRT/QuadLuzes", lampQuadTemplate);
    Resources::add<Material>("switchedOffMirror", switchedOffMirror);
    Resources::add<Material>("acessoriosRT/matRefSkin", [] { return makeMaterial(Shader::Glossy); });
}

} // namespace vantor
