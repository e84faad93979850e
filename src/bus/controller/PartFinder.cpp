/*
 * Takes one list of a model's parts at construction and answers each search from it by testing
 * names for a substring, so parts added later are not found. The bind overloads build on
 * renderers, which builds on objects, where matches also get their colliders.
 */
#include "bus/controller/PartFinder.h"

#include "bus/QENControlesBus.h"
#include "platform/files/Text.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace vantor {

PartFinder::PartFinder(Object& root) : parts_(root.descendants()) {}

std::vector<Ref<Object>> PartFinder::objects(std::string_view code, Click click) const {
    std::vector<Ref<Object>> found;
    for (const auto& part : parts_) {
        if (!contains(part->name(), code)) continue;
        found.push_back(part);
        // Runs for every match, even under a bind that keeps one: with three matches, three parts
        // become clickable and the field takes the third.
        if (click != Click::None) QENControlesBus::CriaColliderNoBotao(*part, click == Click::Triangles);
    }
    return found;
}

Renderers PartFinder::renderers(std::string_view code, Click click) const {
    Renderers found;
    for (const auto& part : objects(code, click)) found.push_back(part->get<Renderer>());
    return found;
}

bool PartFinder::bind(std::string_view code, Ref<Object>& field) const {
    const auto found = objects(code);
    if (!found.empty()) field = found.back();
    return !found.empty();
}

bool PartFinder::bind(std::string_view code, Ref<Renderer>& field, Click click) const {
    const Renderers found = renderers(code, click);
    if (!found.empty()) field = found.back();
    // True means that a name matched; the field itself may now be empty, if that part has no
    // renderer.
    return !found.empty();
}

bool PartFinder::bind(std::string_view code, Renderers& field, Click click) const {
    const Renderers found = renderers(code, click);
    if (!found.empty()) field = found;
    return !found.empty();
}

} // namespace vantor
