/*
 * Stamps out object trees from recipes: every form of instantiate goes through one helper, which
 * creates a root, runs the recipe's build on it and then applies a placing step, all inside
 * buildWhole. The forms differ only in that step.
 */
#include "platform/scene/Template.h"

namespace vantor {
namespace {

Ref<Object> makeCopy(const TemplatePtr& recipe, const std::function<void(Object&)>& place) {
    Ref<Object> copy;
    if (!recipe) return copy;
    buildWhole([&] {
        Object& root = Object::create(recipe->name);
        // If build or place throws, the half-made tree is destroyed on the way out. The dismissal
        // comes after both, so only a finished copy stays.
        ScopeGuard discardIfFailed([&] { root.destroyNow(); });
        recipe->build(root);
        place(root);
        discardIfFailed.dismiss();
        copy = root;
    });
    return copy;
}

} // namespace

TemplatePtr makeTemplate(std::string name, std::function<void(Object& root)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

Ref<Object> instantiate(const TemplatePtr& recipe) {
    return makeCopy(recipe, [](Object&) {});
}

Ref<Object> instantiate(const TemplatePtr& recipe, Vec3 position, Quat rotation, Ref<Object> parent) {
    return makeCopy(recipe, [&](Object& root) {
        // The parent comes first, because setPose takes world values and converts them through
        // whatever parent is set by then.
        root.setParentKeepingLocalPose(parent);
        root.setPose(position, rotation);
    });
}

Ref<Object> instantiateUnder(const TemplatePtr& recipe, Object& parent) {
    return makeCopy(recipe, [&](Object& root) { root.setParentKeepingLocalPose(parent); });
}

} // namespace vantor
