/*
 * Gives the bus its physics: a collider box for each section, rigid bodies, and two complete
 * vehicle rigs, modular and classic, made from one shared layout. The layout is worked out first
 * from the description and the chassis's wheel pivots, then both rigs are added and tuned to the
 * bus's torque, gears and top speed. Last, each body gets a component that holds the wheel roots
 * of both rigs. Sections, bodies and wheel roots share one index throughout.
 */
#include "content/buses/player/PlayerBus.h"

#include "bus/QENControlesBus.h"
#include "bus/rig/AlternaAutoManualRT.h"
#include "content/sounds/BusSoundSet.h"
#include "controls/bridges/ModularInputQen.h"
#include "controls/bridges/QenAlteraModularManualPraAutomatico.h"
#include "controls/bridges/QenClassicoAlteraForcaBusao.h"
#include "controls/bridges/QenModularInvertWheelRotation.h"
#include "controls/bridges/VehicleStandardInputQen.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/classic/ClassicVehicle.h"
#include "platform/vehicle/classic/RigidBodyPause.h"
#include "platform/vehicle/modular/ModularAudio.h"
#include "platform/vehicle/modular/ModularDeviceInput.h"
#include "platform/vehicle/modular/ModularTelemetry.h"
#include "platform/vehicle/modular/ModularVehicle.h"
#include "platform/vehicle/rig/RigBuilder.h"
#include "sound/VehicleAudioQen.h"

namespace vantor {

namespace {

constexpr float kGroundClearance = 0.5f; ///< Of the collider: more than the skirt's, so that it clears kerbs and dips.
// Engine speed at which the bus reaches its top speed in the last gear; fitDrivetrain derives the
// final drive from it.
constexpr float kGovernedRpm = 3000;

SectionLayout sectionLayout(const BusChassis& chassis, int index) {
    const BusDescription& bus = chassis.bus();
    const float front = bus.frontOf(index);
    const float rear = bus.rearOf(index);
    // The length without the joint, over which the mass is spread. Sections of 9 and 6 m carry 15
    // m, so a bus of 15000 kg splits into 9000 and 6000.
    const float carried = bus.body.length - float(bus.sectionCount() - 1) * 2 * BusDescription::kHalfJoint;
    SectionLayout section{.object = chassis.bodies[index], .mass = bus.drive.mass * (front - rear) / carried};
    // The centre of mass lies low, at 0.3 of the height, and slightly behind the middle: 0.2 m
    // behind it in a front section of 10 m.
    section.centerOfMass = {0, bus.body.height * 0.3f, lerp(rear, front, index == 0 ? 0.48f : 0.45f)};
    // Both sections of an articulated bus get the same point, so their hitches meet.
    section.hitch = {0, 0.8f, bus.z(bus.body.jointAt)};
    // `i` counts the axles of the whole bus and also picks the pivots, so it must not restart for
    // the second section. If the third axle is the rear section's, it takes pivots[2].
    for (size_t i = 0; i < bus.axles.size(); ++i) {
        const BusDescription::Axle& axle = bus.axles[i];
        if (bus.sectionAt(axle.at) != index) continue;
        section.axles.push_back({.z = bus.z(axle.at),
                                 .steered = axle.steered,
                                 .driven = axle.driven,
                                 .track = 2 * chassis.rightPivots[i]->localPosition().x,
                                 .radius = bus.wheelRadius,
                                 .leftVisual = chassis.leftPivots[i],
                                 .rightVisual = chassis.rightPivots[i]});
    }
    return section;
}

/// The bus's own engine and gearing in place of those of its kind.
void fitDrivetrain(ModularVehicle& vehicle, const BusDescription& bus) {
    // Taken before the peak torque changes, so that idle torque and clutch grow by the same
    // factor. A bus of 1200 on a preset of 800 gets 1.5; with the engine alone enlarged, the
    // clutch would keep its old limit.
    const float size = bus.drive.peakTorque / vehicle.engine.peakTorque;
    vehicle.engine.peakTorque *= size;
    vehicle.engine.idleTorque *= size;
    vehicle.clutch.maxTorqueTransfer *= size;
    vehicle.gearbox.forwardRatios = bus.drive.gears;
    // Top speed in km/h becomes turns of the wheel per minute. At 80 km/h and a radius of 0.5 that
    // is 22.2 / 3.14 * 60, about 424; with a last gear of 1.0 the final drive is 3000 / 424, about
    // 7.07.
    const float wheelRpm = bus.drive.topSpeed / 3.6f / (2 * kPi * bus.wheelRadius) * 60;
    vehicle.differential.gearRatio = kGovernedRpm / (wheelRpm * bus.drive.gears.back());
}

void addModularParts(Object& root, const BusDescription& bus, const ModularRig& rig) {
    for (const auto& vehicle : rig.controllers) fitDrivetrain(*vehicle, bus);
    root.add<ModularInputQen>();
    auto& spin = root.add<QenModularInvertWheelRotation>();
    spin.wheelColliders = rig.leftWheels;
    spin.invertRotation = false; // Our left wheels are mirrored, not turned round.
    // These two inputs are present but switched off, which leaves ModularInputQen as the enabled
    // one of the three added here.
    root.add<ModularStandardInput>().setEnabled(false);
    root.add<ModularDeviceInput>().setEnabled(false);
    root.add<ModularTelemetry>();
    // The sound follows the controller that drives, which need not be that of the front section.
    root.add<ModularAudio>().engineOf = rig.driven;
    addImpactSounds(root);
    auto& automatic = root.add<QenAlteraModularManualPraAutomatico>();
    // The same ratios as in fitDrivetrain; the two must stay alike, or the shifting would reckon
    // with other gears than the gearbox has.
    automatic.fwdGearRatios = bus.drive.gears;
    // The wide gap keeps the gearbox from hunting. Shifting up at 2500 from a ratio of 3.4 to 2.0
    // drops the engine to about 1470, still above the point for shifting down.
    automatic.gearDownRPM = 1250;
    automatic.gearUpRPM = 2500;
}

/// The pull eases in second gear. First keeps all of it, or a laden bus would not climb.
void addGearForces(Object& root, const BusDescription& bus, const ClassicVehicle& vehicle) {
    const float force = vehicle.maxDriveForce;
    const float secondGearForce = 0.92f * force;
    // A coach gets a list of three forces, other buses a component with two gears. Both take their
    // base from the vehicle's own drive force.
    if (bus.coach) {
        auto& gears = root.add<QenClassicoAlteraForcaBusao>();
        gears.autoGenerateRatios = false;
        gears.maxDriveForces = {force, secondGearForce, force};
        return;
    }
    auto& gears = root.add<QenClassicoAlteraForcaBusao2>();
    gears.useAutomatedLimits = false;
    gears.maxDriveForceGear1 = force;
    gears.maxDriveForceGear2 = secondGearForce;
    gears.maxSpeedForwardGear1 = gears.maxSpeedForwardGear2 = vehicle.maxSpeedForward;
}

void addClassicParts(Object& root, const BusDescription& bus, const ClassicRig& rig) {
    // Must come before addGearForces, which copies this speed into the limits of both gears. The
    // description gives km/h, the vehicle takes m/s.
    for (const auto& vehicle : rig.controllers) vehicle->maxSpeedForward = bus.drive.topSpeed / 3.6f;
    root.add<RigidBodyPause>();
    root.add<VehicleAudioQen>();
    addGearForces(root, bus, *rig.controllers.front());
    auto& input = root.add<VehicleStandardInputQen>();
    // Only an articulated bus has a second controller to pass the input on to.
    if (rig.controllers.size() > 1) input.targetT1 = rig.controllers[1];
}

} // namespace

RigLayout addBusBodies(const BusChassis& chassis, BusController& controller) {
    const BusDescription& bus = chassis.bus();
    const VehicleKind kind = bus.coach ? VehicleKind::Coach : VehicleKind::CityBus;
    // Being a minibus outweighs being a coach.
    RigLayout layout{.kind = bus.isMinibus() ? VehicleKind::Minibus : kind};
    // Grows with the length up to a limit: 10 m gives 16.2, and from about 12.35 m on it stays at
    // 20.
    layout.turningCircle = std::min(bus.body.length * 1.62f, 20.0f);
    for (int index = 0; index < bus.sectionCount(); ++index) {
        // The box loses the ground clearance from its height and is raised by as much. A body 3 m
        // high gets a box of 2.5 centred at 1.75, which spans 0.5 to 3.
        const Vec3 size{bus.body.width, bus.body.height - kGroundClearance, bus.frontOf(index) - bus.rearOf(index)};
        addBox(*chassis.bodies[index], size, {0, kGroundClearance + size.y / 2, bus.rearOf(index) + size.z / 2});
        layout.sections.push_back(sectionLayout(chassis, index));
    }
    // Has to run before the rigid bodies are fetched below, and after every section has been put
    // into the layout.
    addRigBodies(layout);
    controller.corpoRigido = chassis.root.get<RigidBody>();
    if (bus.sectionCount() > 1) controller.corpoRigidoT1 = chassis.bodies[1]->get<RigidBody>();
    return layout;
}

void addBusRigs(const BusChassis& chassis, QENControlesBus& controller) {
    // Bodies come first, because both rigs are built on the layout returned here.
    const RigLayout layout = addBusBodies(chassis, controller);
    const ModularRig modular = addModularRig(layout);
    const ClassicRig classic = addClassicRig(layout);
    addModularParts(chassis.root, chassis.bus(), modular);
    addClassicParts(chassis.root, chassis.bus(), classic);
    // True when the driving controller is not the first one, as when the driven axle sits in the
    // rear section. Only then is that controller passed on separately.
    controller.usarScriptDirigivelTracao = modular.driven != modular.controllers.front();
    if (controller.usarScriptDirigivelTracao) controller.scriptDirigivelModularTracao = modular.driven;
    for (size_t i = 0; i < chassis.bodies.size(); ++i) {
        auto& choice = chassis.bodies[i]->add<AlternaAutoManualRT>();
        // Both rigs list their wheel roots in the order of the layout's sections, which is also
        // that of the bodies, so one index serves all three.
        choice.rodasModular = modular.wheelRoots[i];
        choice.rodasClassico = classic.wheelRoots[i];
    }
}

} // namespace vantor
