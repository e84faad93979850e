/*
 * Builds plain vehicles for tests out of numbers: makeTestRig picks lengths, masses and axles by
 * shape, and addSection turns each set into a boxed object and a layout entry. The lead section
 * has to come first, since the later ones become its children, and the bodies follow once the list
 * is complete.
 */
#include "support/TestRigs.h"

#include "platform/vehicle/rig/RigBuilder.h"

namespace vantor {
namespace {

AxleLayout steered(float z) { return {.z = z, .steered = true}; }
AxleLayout fixed(float z, bool driven = false) { return {.z = z, .driven = driven}; }

// `z` counts from the lead section, which ignores it and stays at the origin; `hitchZ` counts from
// the section's own middle.
void addSection(RigLayout& layout, float z, float length, float mass, std::vector<AxleLayout> axles, float hitchZ = 0) {
    Object& object = layout.sections.empty() ? Object::create("bus")
                                             : layout.sections.front().object->addChild("section", {0, 0, z});
    addBox(object, {2.5f, 2.7f, length}, {0, 1.75f, 0});
    layout.sections.push_back({.object = object, .mass = mass, .axles = std::move(axles), .hitch = {0, 0.9f, hitchZ}});
}

} // namespace

const char* nameOf(RigShape shape) {
    // In the order of RigShape, whose value is the index.
    constexpr const char* kNames[] = {"CityBus", "Coach",         "Minibus",    "Pusher",
                                      "Puller",  "BiArticulated", "SemiTrailer"};
    return kNames[int(shape)];
}

RigLayout makeTestRig(RigShape shape) {
    RigLayout layout;
    switch (shape) {
    case RigShape::CityBus: addSection(layout, 0, 12, 12000, {steered(3.4f), fixed(-2.6f, true)}); break;
    case RigShape::Coach:
        layout.kind = VehicleKind::Coach;
        addSection(layout, 0, 14, 17000, {steered(4.2f), fixed(-2.2f, true), fixed(-3.6f)});
        layout.sections[0].centerOfMass.y = 1.25f;
        break;
    case RigShape::Minibus:
        layout.kind = VehicleKind::Minibus;
        addSection(layout, 0, 8, 6000, {steered(2.6f), fixed(-1.7f, true)});
        break;
    case RigShape::Pusher:
    case RigShape::Puller:
    case RigShape::BiArticulated:
        // One axle of the pair is driven: the rear section's in a Pusher, otherwise the lead's
        // second.
        addSection(layout, 0, 10, 10500, {steered(2.6f), fixed(-3.2f, shape != RigShape::Pusher)});
        // The hitch comes to -9.3 + 3.9 = -5.4, midway between the lead's tail at -5 and this
        // section's front at -5.8.
        addSection(layout, -9.3f, 7, 7500, {fixed(-0.8f, shape == RigShape::Pusher)}, 3.9f);
        if (shape == RigShape::BiArticulated) addSection(layout, -17.1f, 7, 7000, {fixed(-1.5f)}, 3.9f);
        break;
    case RigShape::SemiTrailer:
        layout.kind = VehicleKind::Truck;
        addSection(layout, 0, 6, 8000, {steered(1.7f), fixed(-2, true)});
        addSection(layout, -6.5f, 12, 18000, {fixed(-2.4f), fixed(-3.7f)}, 5);
        break;
    }
    addRigBodies(layout);
    return layout;
}

} // namespace vantor
