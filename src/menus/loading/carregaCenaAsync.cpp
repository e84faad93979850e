/*
 * Fills the ring while a fixed scene loads, and holds its activation back until progress reaches
 * kReady.
 */
#include "menus/loading/carregaCenaAsync.h"

#include "platform/scene/Scenes.h"

namespace vantor {

void carregaCenaAsync::onStart() {
    circularSilder->radialFill = 0;
    startRoutine(AsynchronousLoad("cena3 qen predios novos"));
}

Routine carregaCenaAsync::AsynchronousLoad(std::string scene) {
    constexpr float kReady = 0.9f;
    co_await nextFrame();
    LoadOperation load = Scenes::loadInBackground(scene);
    load.setActivationAllowed(false);
    while (!load.done()) {
        // A progress of 0.45 gives 0.45 / 0.9 = 0.5, half a ring, and the clamp stops it at full.
        circularSilder->radialFill = clamp(load.progress() / kReady, 0.0f, 1.0f);
        if (load.progress() >= kReady) load.setActivationAllowed(true);
        co_await nextFrame();
    }
}

} // namespace vantor
