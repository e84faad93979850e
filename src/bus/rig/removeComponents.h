#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Destroys the object's components of those types, if it has any.
template <class... Types> void removeComponents(Object& object) {
    const auto remove = [](const auto& components) {
        for (const auto& component : components) component->destroy();
    };
    (remove(object.getAll<Types>()), ...);
}

} // namespace vantor
