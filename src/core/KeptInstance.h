#pragma once

#include "platform/scene/Object.h"

namespace vantor {

/// Makes `newcomer` the one of its kind, kept across scenes. If there is one already, destroys the newcomer's
/// object and answers false.
template <class T> bool becomeKeptInstance(Ref<T>& instance, T& newcomer) {
    if (instance) {
        newcomer.object().destroy();
        return false;
    }
    instance = newcomer;
    newcomer.object().keepAcrossScenes();
    return true;
}

} // namespace vantor
