#pragma once

#include "platform/scene/Object.h"

#include <initializer_list>

namespace vantor {

// A HUD may leave out any of its parts, so all of these accept an empty link.

inline bool isShown(const Ref<Object>& object) { return object && object->activeSelf(); }

inline void hide(std::initializer_list<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) setActive(object, false);
}

inline void flip(const Ref<Object>& object) { setActive(object, !isShown(object)); }

inline void enable(const Ref<Component>& component, bool enabled) {
    if (component) component->setEnabled(enabled);
}

} // namespace vantor
