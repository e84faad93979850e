/*
 * Builds bodies, hitch joints and wheel sets from a layout, taking the figures from the tuning
 * functions. Both rig builders walk the sections from front to back, put the wheels under a root
 * object of their own and the controller on the section's object, and fill it from the tuning at
 * the same index. Modular controllers are chained so that each drives the next, while classic ones
 * stand alone and split the drive force by their driven axles.
 */
#include "platform/vehicle/rig/RigBuilder.h"

#include "platform/vehicle/rig/RigTuning.h"
#include "platform/vehicle/rig/SectionContacts.h"

namespace vantor {
namespace {

// The joint uses these both ways, so 54 means 54 degrees to either side. The zero allows no roll
// between bus sections.
const Vec3 kBusHitchLimits{12, 54, 0}; // Degrees of pitch, yaw and roll.
const Vec3 kTrailerHitchLimits{12, 85, 2};
constexpr float kHitchDampingPerKg = 20;    // N m s/rad; it keeps a pushed rear section from snaking.
constexpr float kClassicForcePerKg = 2.6f;  // N.
constexpr float kClassicSpeedMargin = 1.1f; // Its force gives out a little short of its top speed.

Object& addWheelObject(Object& root, const AxleLayout& axle, float height, bool rightSide) {
    const float x = (rightSide ? 0.5f : -0.5f) * axle.track;
    // The hub goes one radius above the road, so the tyre just touches it: a track of 2.1 m and a
    // radius of 0.5 m put the right wheel at x = 1.05, 0.5 m up.
    return root.addChild(rightSide ? "right wheel" : "left wheel", {x, height + axle.radius, axle.z});
}

ModularWheel& addModularWheel(Object& root, const RigLayout& layout, const AxleLayout& axle, const AxleTuning& tuning,
                              bool rightSide) {
    auto& wheel = addWheelObject(root, axle, layout.groundY, rightSide).add<ModularWheel>();
    // The anchor is the share of travel that the weight takes up, so the loaded hub rests level
    // with its object and the body keeps its laid-out height.
    wheel.suspensionAnchor = tuneWheel(wheel, layout.kind, axle, tuning);
    // The wheel object already stands exactly one radius above the road, so no sink is wanted
    // here.
    wheel.groundPenetration = 0;
    wheel.visual = rightSide ? axle.rightVisual : axle.leftVisual;
    return wheel;
}

WheelCollider& addClassicWheel(Object& root, const RigLayout& layout, const AxleLayout& axle, const AxleTuning& tuning,
                               bool rightSide) {
    Object& holder = addWheelObject(root, axle, layout.groundY, rightSide);
    auto& wheel = holder.add<WheelCollider>();
    wheel.targetPosition = tuneWheel(wheel, layout.kind, axle, tuning);
    wheel.visual = rightSide ? axle.rightVisual : axle.leftVisual;
    // Each of the axle's two wheels carries half its load.
    wheel.carriedMass = 0.5f * tuning.load;
    // Raises the holder by the part of the travel that is still free at rest, so that the loaded
    // hub hangs at the laid-out height. With a target of 0.49 and 0.3 m of travel that is 0.153 m.
    // It needs both values, so it has to follow tuneWheel.
    holder.setLocalPosition(holder.localPosition() + kUp * (1 - wheel.targetPosition) * wheel.suspensionDistance);
    return wheel;
}

int countDriven(const SectionLayout& section) {
    return int(std::ranges::count(section.axles, true, &AxleLayout::driven));
}

/// The share of the vehicle's driven axles that a section has.
float driveShare(const RigLayout& layout, const SectionLayout& section) {
    int all = 0;
    for (const SectionLayout& each : layout.sections) all += countDriven(each);
    // With no driven axle at all the share is 0, not a division by zero.
    return float(countDriven(section)) / float(std::max(all, 1));
}

} // namespace

std::vector<Ref<ConfigurableJoint>> addRigBodies(const RigLayout& layout) {
    std::vector<Ref<ConfigurableJoint>> joints;
    Ref<Object> ahead;
    for (const SectionLayout& section : layout.sections) {
        // A body that is already there is kept, but its mass and centre of mass are overwritten.
        Ref<RigidBody> body = section.object->get<RigidBody>();
        if (!body) body = section.object->add<RigidBody>();
        body->setMass(section.mass);
        body->setCenterOfMass(section.centerOfMass);
        if (ahead) {
            auto& joint = ahead->add<ConfigurableJoint>();
            joint.connectedBody = body;
            // The hitch goes from the rear section's space through the world into that of the
            // section ahead, so the sections must already stand in their joined pose.
            joint.anchor = ahead->toLocalPoint(section.object->toWorldPoint(section.hitch));
            joint.angularHigh = layout.kind == VehicleKind::Truck ? kTrailerHitchLimits : kBusHitchLimits;
            joint.angularLow = -joint.angularHigh;
            // Scaled by the mass of the section behind: 10000 kg gives 200000 N m s/rad.
            joint.angularSpring.damper = kHitchDampingPerKg * section.mass;
            joints.emplace_back(joint);
        }
        ahead = section.object;
    }
    // The list is completed first because each SectionContacts gets all the sections, to tell the
    // vehicle's own parts from other objects. The loop below starts at 1, since the first section
    // is the one that receives the contacts.
    std::vector<Ref<Object>> sections;
    for (const SectionLayout& section : layout.sections) sections.push_back(section.object);
    for (std::size_t s = 1; s < sections.size(); ++s) sections[s]->add<SectionContacts>().sections = sections;
    return joints;
}

ModularRig addModularRig(const RigLayout& layout) {
    ModularRig rig;
    const std::vector<SectionTuning> tunings = tuneSections(layout);
    for (std::size_t s = 0; s < tunings.size(); ++s) {
        const SectionLayout& section = layout.sections[s];
        const SectionTuning& tuning = tunings[s];
        Object& root = section.object->addChild("modular wheels");
        auto& vehicle = section.object->add<ModularVehicle>();
        for (std::size_t a = 0; a < section.axles.size(); ++a) {
            const AxleTuning& axle = tuning.axles[a];
            // Both lists grow together, so one index means the same axle in each, and back() below
            // is the pair just added.
            rig.leftWheels.emplace_back(addModularWheel(root, layout, section.axles[a], axle, false));
            rig.rightWheels.emplace_back(addModularWheel(root, layout, section.axles[a], axle, true));
            vehicle.axles.push_back({.left = rig.leftWheels.back(),
                                     .right = rig.rightWheels.back(),
                                     .steerRatio = axle.steerRatio,
                                     .driven = section.axles[a].driven,
                                     .brakeCircuit = axle.front ? BrakeCircuit::Front : BrakeCircuit::Rear});
        }
        vehicle.centerOfMass = root.addChild("centre of mass", section.centerOfMass);
        // The middle of the fixed axles, from which the Ackermann angles are measured.
        vehicle.ackermannReference = root.addChild("turning point", {0, 0, tuning.pivotZ});
        vehicle.steering.maxSteerAngle = tuning.maxSteerAngle;
        // The figure is for the whole vehicle, so only the first section bears it.
        vehicle.airDrag = s == 0 ? tuningOf(layout.kind).airDrag : 0;
        // Each section gets the same engine and final drive, sized for the total mass.
        tuneDrivetrain(vehicle, layout);
        tuneBrakes(vehicle, section, tuning);

        // This must come before the new controller is added below, while back() is still the
        // section ahead.
        if (s > 0) rig.controllers.back()->follower = vehicle;
        // Keeps the first section that has a driven axle, and stays null if none has.
        if (!rig.driven && countDriven(section) > 0) rig.driven = vehicle;
        rig.controllers.emplace_back(vehicle);
        rig.wheelRoots.emplace_back(root);
    }
    return rig;
}

ClassicRig addClassicRig(const RigLayout& layout) {
    ClassicRig rig;
    const KindTuning& kind = tuningOf(layout.kind);
    const std::vector<SectionTuning> tunings = tuneSections(layout);
    for (std::size_t s = 0; s < tunings.size(); ++s) {
        const SectionLayout& section = layout.sections[s];
        const SectionTuning& tuning = tunings[s];
        Object& root = section.object->addChild("classic wheels");
        auto& vehicle = section.object->add<ClassicVehicle>();
        for (std::size_t a = 0; a < section.axles.size(); ++a) {
            const AxleTuning& axle = tuning.axles[a];
            // Callers rely on this order, right before left.
            for (const bool rightSide : {true, false}) {
                vehicle.wheels.push_back({.collider = addClassicWheel(root, layout, section.axles[a], axle, rightSide),
                                          .steerRatio = axle.steerRatio,
                                          .drive = section.axles[a].driven,
                                          .handbrake = !axle.front});
            }
        }
        // For 18000 kg in all, 46800 N goes to the sections by their driven axles; a section
        // without one gets 0.
        vehicle.maxDriveForce = kClassicForcePerKg * totalMass(layout) * driveShare(layout, section);
        vehicle.maxSpeedForward = kClassicSpeedMargin * kind.topSpeed;
        vehicle.maxSpeedReverse = kind.reverseSpeed;
        vehicle.forceCurveShape = 0.02f;
        // Uses the load on the section's own axles, not its mass: 12000 kg gives 67200 N.
        vehicle.maxBrakeForce = kBrakingDeceleration * tuning.load;
        vehicle.maxSteerAngle = tuning.maxSteerAngle;
        rig.controllers.emplace_back(vehicle);
        rig.wheelRoots.emplace_back(root);
    }
    return rig;
}

} // namespace vantor
