/*
 * Builds still buses from a kit's parts and puts liveries on them. A template holds its kit and
 * adds the front section straight to the root; an articulated bus also gets a child for the rear
 * section and one for the bellows. The livery functions find their renderers again by object
 * names, so the rear section's name and the "SK1" in the part names tie the two halves together.
 */
#include "content/buses/DisplayBus.h"

#include "content/buses/BusKit.h"
#include "platform/files/Text.h"
#include "platform/render/Renderer.h"

namespace vantor {

using namespace coachwork;

namespace {

constexpr const char* kRearSection = "rear section";
constexpr std::string_view kNamePrefix = "display ";

// Chosen by the part's name; a sign with neither mark gets the general picture.
const char* signPictureFor(const BusPart& part) {
    if (contains(part.name, "TDL1")) return "signs/lonaLinha";
    return contains(part.name, "TDL2") ? "signs/lonaDestino" : "signs/1";
}

void addSection(Object& parent, const BusKit& kit, int index) {
    const BusSection& section = kit.model().sections[index];
    for (const BusPart& part : section.parts) {
        if (!part.isSeenAtRest()) continue;
        Object& object = kit.addPart(parent, part, index, part.name);
        if (part.finish == Finish::Sign || part.finish == Finish::Card) {
            // A new material for each sign, since the kit's black one is shared and a picture put
            // there would show on every sign.
            object.get<Renderer>()->setMaterial(makeMaterial(Shader::Unlit, {}, busTexture(signPictureFor(part))));
        }
    }
    // The exterior detail takes the light wheels, whose names have the doubled letter.
    for (const BusWheel& wheel : section.wheels)
        kit.addWheel(parent, wheel, !kit.model().full()).setLocalPosition(wheel.hub);
}

TemplatePtr templateOf(const BusDescription& bus, BusKit::Detail detail) {
    // Not the bare code, by which the loader looks for the player's bus.
    return makeTemplate(std::string(kNamePrefix) + bus.code, [kit = BusKit::of(bus, detail)](Object& root) {
        addSection(root, *kit, 0);
        // A bus of one section has no joint, so the bellows and rear section below apply to
        // articulated buses.
        if (kit->bus().sectionCount() == 1) return;
        addSection(root.addChild(kRearSection), *kit, 1);
        kit->addBellowsFolds(root.addChild("bellows", {0, 0, kit->bus().z(kit->bus().body.jointAt)}));
    });
}

} // namespace

TemplatePtr displayBusTemplate(const BusDescription& bus) { return templateOf(bus, BusKit::Detail::Full); }

TemplatePtr exteriorBusTemplate(const BusDescription& bus) { return templateOf(bus, BusKit::Detail::Exterior); }

std::vector<Ref<Renderer>> liveryRenderers(Object& displayBus, bool rearSection) {
    // On a bus of one section the rear child is not found, and the list comes back empty. Direct
    // children alone are searched, so the rear section's parts are not listed with the front's.
    const Ref<Object> section = rearSection ? displayBus.findChild(kRearSection) : displayBus;
    std::vector<Ref<Renderer>> renderers;
    if (!section) return renderers;
    for (const auto& part : section->children()) {
        if (contains(part->name(), "SK1")) renderers.push_back(part->get<Renderer>());
    }
    return renderers;
}

void setLivery(Object& displayBus, const TexturePtr& front, const TexturePtr& rear) {
    for (bool rearSection : {false, true}) {
        const TexturePtr& picture = rearSection ? rear : front;
        if (!picture) continue;
        for (const auto& renderer : liveryRenderers(displayBus, rearSection)) renderer->material().texture = picture;
    }
}

void setBuiltInLivery(Object& displayBus, const std::string& code, const std::string& liveryName) {
    // The rear picture is asked for on a bus of one section too, where no renderer takes it.
    setLivery(displayBus, busTexture(code + "/skins/" + liveryName), busTexture(code + "/skins/t1_" + liveryName));
}

} // namespace vantor
