/*
 * Turns the kit's parts and wheels into the object tree of a bus and records the bodies, loose
 * parts and wheel pivots in a chassis. The front section lives on the root itself; an articulated
 * bus gets a child body for the rear and a bellows between them. Fixed parts are added once for
 * each variant, loose ones once for each section. Lights and rigs later find bodies and pivots by
 * index, so the order of adding matters.
 */
#include "bus/QENControlesBus.h"
#include "bus/parts/Bellows.h"
#include "content/buses/player/PlayerBus.h"

namespace vantor {

using namespace coachwork;

namespace {

void addModel(Object& parent, const char* name, const BusKit& kit, int section, BusVariant variant) {
    Object& model = parent.addChild(name).addChild("model");
    for (const BusPart& part : kit.model().sections[section].parts) {
        // Loose parts are left to addSection, which adds them once for both variants. F1 also goes
        // without the outside parts.
        if (part.placement == Placement::Loose || (variant == F1 && part.placement == Placement::Outside)) continue;
        kit.addPart(model, part, section, busPartName(part.name, variant));
    }
}

void addSection(BusChassis& chassis, Object& body, int index) {
    const BusKit& kit = chassis.kit;
    const BusSection& section = kit.model().sections[index];
    Object& meshes = body.addChild("meshes");
    // Only the front section comes in two variants; the rear one has a single model.
    if (index == 0) {
        addModel(meshes, "meshCompleto", kit, index, Completo);
        addModel(meshes, "meshF1", kit, index, F1);
    } else {
        addModel(meshes, "meshCompletoT1", kit, index, T1);
    }
    Object& loose = meshes.addChild("parts");
    for (const BusPart& part : section.parts) {
        if (part.placement == Placement::Loose) kit.addPart(loose, part, index, part.name);
    }
    for (const BusWheel& wheel : section.wheels) {
        // Both wheel objects hang on one pivot at the hub and so move together. The pivots are
        // appended section by section, and sectionLayout in BusRigs.cpp expects that to be the
        // order of the axles.
        Object& pivot = meshes.addChild("wheel pivot", wheel.hub);
        kit.addWheel(pivot, wheel, false);
        kit.addWheel(pivot, wheel, true);
        (wheel.left ? chassis.leftPivots : chassis.rightPivots).emplace_back(pivot);
    }
    chassis.bodies.emplace_back(body);
    chassis.looseParts.emplace_back(loose);
}

} // namespace

BusChassis addBusModels(Object& root, const BusKit& kit) {
    root.setLayer(QENControlesBus::kBusLayer);
    BusChassis chassis{kit, root};
    addSection(chassis, root, 0);
    if (kit.bus().sectionCount() == 1) return chassis;

    Object& rear = root.addChild("rear section");
    rear.setTag("Player2"); // Traffic tells the bus by the tag of the section that it sees.
    addSection(chassis, rear, 1);
    Object& joint = root.addChild("bellows", {0, 0, kit.bus().z(kit.bus().body.jointAt)});
    Bellows& bellows = joint.add<Bellows>();
    // Needs the rear section to have been added, since bodies[1] does not exist before.
    bellows.rearSection = chassis.bodies[1];
    bellows.folds = kit.addBellowsFolds(joint);
    bellows.length = 2 * BusDescription::kHalfJoint;
    return chassis;
}

} // namespace vantor
