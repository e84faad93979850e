/*
 * Turns a bus's modelled shapes into meshes, gives each finish a material, and hangs parts, wheels
 * and bellows folds on scene objects. Kits come through a cache keyed by bus and detail, so the
 * objects built from one kit draw with the same meshes and materials. A mesh is looked up by the
 * address of the shape it was made from, so a part or wheel passed in has to be one from this
 * kit's own model().
 */
#include "content/buses/BusKit.h"

#include <fmt/format.h>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"

namespace vantor {

using namespace coachwork;

namespace {

MaterialPtr polished(Shader shader) {
    const MaterialPtr material = makeMaterial(shader);
    material->glossiness = 0.85f;
    return material;
}

MaterialPtr textured(Shader shader, const std::string& name) {
    const TexturePtr texture = busTexture(name);
    return makeMaterial(shader, {}, texture);
}

} // namespace

TexturePtr busTexture(const std::string& name) { return Resources::load<Texture>("onibus/" + name); }

// The detail belongs in the key because the same bus yields different shapes for each. The maker
// holds both arguments by reference, so it has to run before this returns.
std::shared_ptr<const BusKit> BusKit::of(const BusDescription& description, Detail detail) {
    return Resources::cached<BusKit>(fmt::format("{} {}", description.code, int(detail)),
                                     [&] { return std::make_shared<BusKit>(description, detail); });
}

BusKit::BusKit(const BusDescription& description, Detail detail) : model_(description, detail) {
    // Files the mesh under the shape's address, then empties the shape to free its corners. The
    // address stays good while model_ keeps its vectors as they are; a copied kit would hold keys
    // that point into the old one.
    const auto convert = [&](Shape& shape) {
        meshes_[&shape] = shape.toMesh();
        shape = {};
    };
    // The see-through finishes, whose meshes stay whole below.
    const auto blended = [](Finish finish) {
        return finish == Finish::Glass || finish == Finish::Rain || finish == Finish::Shadow;
    };
    for (BusSection& section : model_.sections) {
        for (BusPart& part : section.parts) {
            convert(part.shape);
            if (!blended(part.finish)) meshes_[&part.shape]->divideIntoClusters();
        }
        for (BusWheel& wheel : section.wheels) {
            convert(wheel.detailed);
            convert(wheel.light);
        }
    }
    convert(model_.bellowsFold);

    // Sign and Card start black and show nothing until a caller replaces the material, as the
    // display bus does.
    materials_ = {{Finish::Paint, textured(Shader::Lit, description.code + "/skins/default")},
                  {Finish::Trim, textured(Shader::Lit, "trim")},
                  {Finish::Gloss, polished(Shader::Glossy)},
                  {Finish::Glass, polished(Shader::Glass)},
                  {Finish::Panel, textured(Shader::Lit, "panel")},
                  {Finish::Multiplex, textured(Shader::Lit, "multiplexOff")},
                  {Finish::Rain, textured(Shader::Blended, "rain")},
                  {Finish::Screen, makeMaterial(Shader::Unlit)},
                  {Finish::Sign, makeMaterial(Shader::Unlit, Color::black())},
                  {Finish::Card, makeMaterial(Shader::Lit, Color::black())},
                  {Finish::Shadow, makeMaterial(Shader::UnlitBlended)}};
    materials_[Finish::Shadow]->decalLevel = 2;
    materials_[Finish::Trim]->bounce = 0.85f;
    materials_[Finish::Panel]->emissionColor = Color::grey(0.3f); // The switches face away from the light.
    // Stays null on a bus of one section, so there materialOf() must be asked about section 0.
    if (description.sectionCount() > 1) rearPaint_ = textured(Shader::Lit, description.code + "/skins/t1_default");
}

MaterialPtr BusKit::materialOf(const BusPart& part, int section) const {
    return part.finish == Finish::Paint && section > 0 ? rearPaint_ : materials_.at(part.finish);
}

// The part's corners are relative to its spot, so turning the object turns a door leaf about its
// hinge.
Object& BusKit::addPart(Object& parent, const BusPart& part, int section, const std::string& name) const {
    Object& object = addChildAt(parent, name, part.spot);
    Renderer& renderer = addRenderer(object, meshOf(part.shape), materialOf(part, section));
    // The shell alone gives the whole shadow.
    renderer.castShadows = part.finish == Finish::Paint || part.finish == Finish::Gloss;
    return object;
}

Object& BusKit::addWheel(Object& parent, const BusWheel& wheel, bool light) const {
    // The letter is doubled for a light wheel: the first axle's left wheel is "WL1" when detailed
    // and "WLL1" when light. The caller still has to move the wheel to its hub.
    const std::string side(light ? 2 : 1, wheel.left ? 'L' : 'R');
    const std::string name = fmt::format("W{}{}", side, wheel.axle + 1);
    return addModel(parent, name, meshOf(light ? wheel.light : wheel.detailed), materials_.at(Finish::Trim)).object();
}

std::vector<Ref<Object>> BusKit::addBellowsFolds(Object& joint) const {
    const int count = model_.full() ? 8 : 5;
    std::vector<Ref<Object>> folds;
    for (int i = 0; i < count; ++i) {
        Object& fold = addModel(joint, "fold", meshOf(model_.bellowsFold), materials_.at(Finish::Trim)).object();
        // Puts each fold in the middle of its own equal slice of the joint. Five folds land at
        // 0.8, 0.4, 0, -0.4 and -0.8 of kHalfJoint.
        fold.setLocalPosition(kForward * BusDescription::kHalfJoint * (1 - float(2 * i + 1) / float(count)));
        folds.emplace_back(fold);
    }
    return folds;
}

} // namespace vantor
