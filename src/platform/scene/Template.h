#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// A recipe for a tree of objects. Each copy runs `build` on a fresh root, so it should capture its meshes and
/// materials, not make them.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;
};
using TemplatePtr = std::shared_ptr<const Template>;

TemplatePtr makeTemplate(std::string name, std::function<void(Object& root)> build);

/// The copy is built whole and placed before its create steps run. An empty template gives an empty link.
Ref<Object> instantiate(const TemplatePtr& recipe);
Ref<Object> instantiate(const TemplatePtr& recipe, Vec3 position, Quat rotation, Ref<Object> parent = {});
/// Keeps the template's own local pose.
Ref<Object> instantiateUnder(const TemplatePtr& recipe, Object& parent);

} // namespace vantor
