#pragma once

#include "platform/scene/Object.h"

/// Lookups over the active objects of all loaded scenes, oldest first.
namespace vantor {

/// By name, or by a path "a/b/c" that may start anywhere in a tree.
Ref<Object> findObject(std::string_view nameOrPath);
std::vector<Ref<Object>> findObjects(std::string_view nameOrPath);
Ref<Object> findTagged(std::string_view tag);
std::vector<Ref<Object>> findAllTagged(std::string_view tag);

std::vector<Component*> findComponentsMatching(bool (*matches)(Component*), Include include);

template <class T> std::vector<Ref<T>> findComponents(Include include = Include::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (auto* found : findComponentsMatching([](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, include))
        all.emplace_back(static_cast<T*>(found));
    return all;
}

template <class T> Ref<T> findComponent(Include include = Include::ActiveOnly) {
    const auto all = findComponents<T>(include);
    return all.empty() ? Ref<T>() : all.front();
}

int objectCount();

} // namespace vantor
