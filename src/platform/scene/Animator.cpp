/*
 * Keeps parameters as floats in a list searched by name, and advances the subclass's animation by
 * game time scaled with the speed.
 */
#include "platform/scene/Animator.h"

#include "platform/scene/Time.h"

namespace vantor {

void Animator::setFloat(std::string_view name, float value) {
    for (auto& [known, stored] : parameters_) {
        if (known != name) continue;
        stored = value;
        return;
    }
    // The first write creates the parameter.
    parameters_.emplace_back(name, value);
}

float Animator::getFloat(std::string_view name, float fallback) const {
    for (const auto& [known, stored] : parameters_)
        if (known == name) return stored;
    return fallback;
}

void Animator::onAfterFrame() { animate(Time::delta() * speed); }

} // namespace vantor
