#include "mods/DicCacheMods.h"

#include "core/KeptInstance.h"

namespace vantor {

void DicCacheMods::ClearCache() {
    dicTex.clear();
    dicSom.clear();
}

void DicCacheMods::onCreate() {
    ClearCache();
    becomeKeptInstance(instance, *this);
}

// What is cached must not outlive the graphics and sound devices.
void DicCacheMods::onDestroy() {
    if (instance.get() == this) ClearCache();
}

} // namespace vantor
