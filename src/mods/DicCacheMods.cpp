#include "mods/DicCacheMods.h"

#include "platform/scene/Object.h"

namespace vantor {

void DicCacheMods::ClearCache() {
    dicTex.clear();
    dicSom.clear();
}

void DicCacheMods::onCreate() {
    ClearCache();
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossScenes();
}

// What is cached must not outlive the graphics and sound devices.
void DicCacheMods::onDestroy() {
    if (instance.get() == this) ClearCache();
}

} // namespace vantor
