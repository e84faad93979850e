/*
 * Chooses one of three colours on creation, keeps it in a static and paints the main camera's
 * background with it.
 */
#include "controls/displays/CorDaUI.h"

#include "core/QENCONTROL.h"
#include "platform/render/Camera.h"

namespace vantor {

void CorDaUI::onCreate() {
    if (QENCONTROL::ehRodoviario) {
        // This branch leaves ehModerna as it was.
        corUIAplicada = corRodoviario;
    } else {
        ehModerna = setModerna;
        corUIAplicada = ehModerna ? corModerna : corClassica;
    }
    SetCorUICamera();
}

void CorDaUI::SetCorUICamera() {
    // Without a main camera the colour stays in corUIAplicada for a later call.
    if (const auto camera = Camera::main()) camera->backgroundColor = corUIAplicada;
}

} // namespace vantor
